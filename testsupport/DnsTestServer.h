#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "testsupport/UdpTestServer.h"

namespace testsupport {

// A name server on 127.0.0.1 and an ephemeral UDP port that answers only when told to, so a test
// can hold a lookup as long as it likes, answer several in any order, refuse a name or never answer
// at all. It reads the question of each query and answers address (A) questions. Plain POSIX
// sockets: it must not share code with the resolver under test.
class DnsTestServer {
public:
    struct Query {
        std::uint16_t id = 0;
        std::string name;  // dotted, as asked
        std::uint16_t type = 0;
    };

    DnsTestServer();

    std::uint16_t Port() const { return server.Port(); }
    // "127.0.0.1:<port>", the form a resolver is pointed at.
    std::string Address() const;

    // Waits in real time, since the queries come over a real socket.
    bool WaitForQueries(int count, std::chrono::milliseconds limit = std::chrono::seconds(5));
    int QueryCount() const;
    Query QueryAt(int index) const;

    // Answers query `index` (in arrival order) with one IPv4 address ("127.0.0.1").
    void Answer(int index, const std::string& address);
    // Answers query `index` with "no such name".
    void AnswerNoSuchName(int index);
    // From now on every query is answered at once with this address.
    void AnswerEveryQueryWith(const std::string& address);

private:
    // A query as it came, read.
    struct Received {
        Query query;
        std::vector<std::uint8_t> question;  // the question section, sent back as asked
        bool recursionDesired = false;
        sockaddr_in from{};
    };

    // Nothing for anything that is not a plain query with one question.
    static std::optional<Received> Read(const UdpTestServer::Datagram& datagram);
    Received QueryDatagram(int index) const;
    void Send(const Received& to, std::uint8_t responseCode, const std::optional<std::string>& address);

    std::mutex mutex;
    std::optional<std::string> answerEvery;
    // Last, so its receiver (which reads answerEvery) stops first.
    UdpTestServer server;
};

}  // namespace testsupport
