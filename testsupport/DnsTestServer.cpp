#include "testsupport/DnsTestServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "testsupport/Network.h"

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

// Reads the one question of a query: its name, type and the bytes it spans. False for anything
// that is not a plain query with one question.
bool ReadQuestion(const std::vector<std::uint8_t>& bytes, DnsTestServer::Query& query,
                  std::vector<std::uint8_t>& question) {
    if (bytes.size() < HeaderBytes || GetU16(bytes, 4) != 1) return false;
    std::size_t at = HeaderBytes;
    std::string name;
    for (;;) {
        if (at >= bytes.size()) return false;
        const std::size_t length = bytes[at++];
        if (length == 0) break;
        if (length > 63 || at + length > bytes.size()) return false;
        if (!name.empty()) name.push_back('.');
        name.append(reinterpret_cast<const char*>(&bytes[at]), length);
        at += length;
    }
    if (at + 4 > bytes.size()) return false;
    query.id = GetU16(bytes, 0);
    query.name = name;
    query.type = GetU16(bytes, at);
    question.assign(bytes.begin() + HeaderBytes, bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
    return true;
}

}  // namespace

DnsTestServer::DnsTestServer() {
    int bound = 0;
    fd = BindLoopback(SOCK_DGRAM | SOCK_CLOEXEC, bound);
    if (fd < 0) throw std::runtime_error("socket");
    port = static_cast<std::uint16_t>(bound);
    receiver = std::thread([this] { ReceiveLoop(); });
}

DnsTestServer::~DnsTestServer() {
    stopping = true;
    receiver.join();
    ::close(fd);
}

std::string DnsTestServer::Address() const {
    return "127.0.0.1:" + std::to_string(port);
}

bool DnsTestServer::WaitForQueries(int count, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    return arrived.wait_for(lock, limit, [&] { return static_cast<int>(queries.size()) >= count; });
}

int DnsTestServer::QueryCount() const {
    std::lock_guard lock(mutex);
    return static_cast<int>(queries.size());
}

DnsTestServer::Query DnsTestServer::QueryAt(int index) const {
    std::lock_guard lock(mutex);
    return queries.at(static_cast<std::size_t>(index)).query;
}

void DnsTestServer::Answer(int index, const std::string& address) {
    Received to;
    {
        std::lock_guard lock(mutex);
        to = queries.at(static_cast<std::size_t>(index));
    }
    Send(to, NoError, address);
}

void DnsTestServer::AnswerNoSuchName(int index) {
    Received to;
    {
        std::lock_guard lock(mutex);
        to = queries.at(static_cast<std::size_t>(index));
    }
    Send(to, NoSuchName, std::nullopt);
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
    answer.push_back(static_cast<std::uint8_t>(0x80 | responseCode));
    PutU16(answer, 1);
    PutU16(answer, withAddress ? 1 : 0);
    PutU16(answer, 0);
    PutU16(answer, 0);
    answer.insert(answer.end(), to.question.begin(), to.question.end());
    if (withAddress) {
        PutU16(answer, 0xC00C);  // the name: a pointer to the question's
        PutU16(answer, 1);       // A
        PutU16(answer, 1);       // IN
        PutU16(answer, 0);
        PutU16(answer, 60);  // time to live
        PutU16(answer, 4);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&ipv4.s_addr);
        answer.insert(answer.end(), bytes, bytes + 4);
    }
    ::sendto(fd, answer.data(), answer.size(), 0, reinterpret_cast<const sockaddr*>(&to.from),
             sizeof to.from);
}

void DnsTestServer::ReceiveLoop() {
    while (!stopping) {
        pollfd waiting{fd, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0) continue;
        std::vector<std::uint8_t> bytes(512);
        Received received;
        socklen_t length = sizeof received.from;
        const ssize_t size = ::recvfrom(fd, bytes.data(), bytes.size(), 0,
                                        reinterpret_cast<sockaddr*>(&received.from), &length);
        if (size <= 0) continue;
        bytes.resize(static_cast<std::size_t>(size));
        if (!ReadQuestion(bytes, received.query, received.question)) continue;
        received.recursionDesired = (bytes[2] & 0x01) != 0;
        std::optional<std::string> answerAtOnce;
        {
            std::lock_guard lock(mutex);
            queries.push_back(received);
            answerAtOnce = answerEvery;
        }
        arrived.notify_all();
        if (answerAtOnce) Send(received, NoError, answerAtOnce);
    }
}

}  // namespace testsupport
