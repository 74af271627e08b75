/*
 * Parses DNS queries that reach a loopback UDP server and builds the reply packets byte by byte.
 * The UDP server keeps the datagrams and no parsed form is stored, so Read runs again on the kept
 * bytes whenever a query is looked at or answered by index. Manual answers and the automatic one
 * all end in Send. The mutex guards answerEvery, which a test may set while the receiver reads it.
 */
#include "testsupport/DnsTestServer.h"

#include <arpa/inet.h>

namespace testsupport {

namespace {

constexpr std::size_t HeaderBytes = 12;
constexpr std::uint8_t NoError = 0;
constexpr std::uint8_t NoSuchName = 3;

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

std::uint16_t GetU16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

}  // namespace

DnsTestServer::DnsTestServer()
    : server("DnsTestServer",
             {[](const UdpTestServer::Datagram& datagram) { return Read(datagram).has_value(); },
              [this](const UdpTestServer::Datagram& datagram) {
                  // Copied out under the lock so that the mutex is not held while the reply is
                  // sent.
                  std::optional<std::string> answerAtOnce;
                  {
                      std::lock_guard lock(mutex);
                      answerAtOnce = answerEvery;
                  }
                  if (answerAtOnce) Send(*Read(datagram), NoError, answerAtOnce);
              }}) {}

std::optional<DnsTestServer::Received> DnsTestServer::Read(const UdpTestServer::Datagram& datagram) {
    const std::vector<std::uint8_t>& bytes = datagram.bytes;
    // Bytes 4 and 5 of the header hold the question count.
    if (bytes.size() < HeaderBytes || GetU16(bytes, 4) != 1) return std::nullopt;
    std::size_t at = HeaderBytes;
    std::string name;
    for (;;) {
        if (at >= bytes.size()) return std::nullopt;
        const std::size_t length = bytes[at++];
        if (length == 0) break;
        // A label has at most 63 bytes; larger values include compression pointers, which are not
        // followed here.
        if (length > 63 || at + length > bytes.size()) return std::nullopt;
        if (!name.empty()) name.push_back('.');
        name.append(reinterpret_cast<const char*>(&bytes[at]), length);
        at += length;
    }
    // Type and class, two bytes each, must follow the name.
    if (at + 4 > bytes.size()) return std::nullopt;
    Received received;
    received.query = {GetU16(bytes, 0), name, GetU16(bytes, at)};
    received.question.assign(bytes.begin() + HeaderBytes,
                             bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
    received.recursionDesired = (bytes[2] & 0x01) != 0;
    received.from = datagram.from;
    return received;
}

DnsTestServer::Received DnsTestServer::QueryDatagram(int index) const {
    return *Read(server.DatagramAt(index));  // only queries that read are kept
}

std::string DnsTestServer::Address() const {
    return "127.0.0.1:" + std::to_string(Port());
}

bool DnsTestServer::WaitForQueries(int count, std::chrono::milliseconds limit) {
    return server.WaitForDatagrams(count, limit);
}

int DnsTestServer::QueryCount() const {
    return server.DatagramCount();
}

DnsTestServer::Query DnsTestServer::QueryAt(int index) const {
    return QueryDatagram(index).query;
}

void DnsTestServer::Answer(int index, const std::string& address) {
    Send(QueryDatagram(index), NoError, address);
}

void DnsTestServer::AnswerNoSuchName(int index) {
    Send(QueryDatagram(index), NoSuchName, std::nullopt);
}

void DnsTestServer::AnswerEveryQueryWith(const std::string& address) {
    std::lock_guard lock(mutex);
    answerEvery = address;
}

void DnsTestServer::Send(const Received& to, std::uint8_t responseCode,
                         const std::optional<std::string>& address) {
    in_addr ipv4{};
    const bool withAddress =
        address && to.query.type == 1 && ::inet_pton(AF_INET, address->c_str(), &ipv4) == 1;
    std::vector<std::uint8_t> answer;
    PutU16(answer, to.query.id);
    // A response (QR), recursion available (RA), and the asker's recursion-desired bit echoed.
    answer.push_back(static_cast<std::uint8_t>(0x80 | (to.recursionDesired ? 0x01 : 0x00)));
    // The response code sits in the low four bits, so "no such name" gives 0x83.
    answer.push_back(static_cast<std::uint8_t>(0x80 | responseCode));
    PutU16(answer, 1);
    PutU16(answer, withAddress ? 1 : 0);
    PutU16(answer, 0);
    PutU16(answer, 0);
    answer.insert(answer.end(), to.question.begin(), to.question.end());
    if (withAddress) {
        // The two top bits mark a pointer and the rest is an offset: 0x00C is 12, where the
        // question starts right after the header.
        PutU16(answer, 0xC00C);  // the name: a pointer to the question's
        PutU16(answer, 1);       // A
        PutU16(answer, 1);       // IN
        // The time to live has 32 bits, written as two halves, high half first.
        PutU16(answer, 0);
        PutU16(answer, 60);  // time to live
        PutU16(answer, 4);
        // inet_pton leaves the address in network byte order, so its bytes go out as they lie in
        // memory.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&ipv4.s_addr);
        answer.insert(answer.end(), bytes, bytes + 4);
    }
    server.SendTo(to.from, answer);
}

}  // namespace testsupport
