/*
 * Runs a small HTTP/1.1 server on loopback that hands each complete request to a handler and sends
 * back the reply it returns. One thread accepts connections and starts a further thread for each,
 * which reads a single request, records it, sends or withholds the reply, and closes. The mutex
 * guards the recorded requests and the stopping and released flags, and the condition variable
 * wakes replies that are being held. Blocking socket waits are cut into short polls so that
 * shutdown is noticed.
 */
#include "testsupport/HttpTestServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "testsupport/Network.h"

namespace testsupport {

namespace {

// Taking the character as unsigned matters: std::tolower is undefined for negative values other
// than EOF.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The value of a header, without its name; empty when the head has none.
std::string HeaderValue(const std::string& head, const std::string& name) {
    const std::string lowered = Lower(head);
    // The leading line break ties the match to the start of a header line, so "Length" does not
    // match inside "Content-Length". The search runs on the lowered copy, but the value is cut
    // from the original, whose offsets are the same.
    const std::string key = "\r\n" + Lower(name) + ":";
    const std::size_t at = lowered.find(key);
    if (at == std::string::npos) return {};
    std::size_t start = at + key.size();
    const std::size_t end = head.find("\r\n", start);
    while (start < end && head[start] == ' ') ++start;
    return head.substr(start, end - start);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string DecodeFormText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two more characters. In "%4" there is just one, so both digits become -1
        // and the percent sign is kept as it stands.
        const int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
        if (text[i] == '+') {
            out.push_back(' ');
        } else if (text[i] == '%' && high >= 0 && low >= 0) {
            // "%2F" gives 2 * 16 + 15 = 47, a slash.
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Splits before decoding, so an escaped "&" or "=" stays part of its value. "a=1&b" gives ("a",
// "1") and ("b", ""); order and duplicates are kept.
std::vector<std::pair<std::string, std::string>> DecodeForm(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t at = 0;
    while (at < body.size()) {
        std::size_t end = body.find('&', at);
        if (end == std::string::npos) end = body.size();
        const std::string pair = body.substr(at, end - at);
        const std::size_t equals = pair.find('=');
        fields.emplace_back(DecodeFormText(pair.substr(0, equals)),
                            equals == std::string::npos ? "" : DecodeFormText(pair.substr(equals + 1)));
        at = end + 1;
    }
    return fields;
}

const char* ReasonOf(int status) {
    return status >= 200 && status < 300 ? "OK" : "Test";
}

}  // namespace

// With duplicate names the first one wins. A missing field and an empty one look the same to the
// caller.
std::string HttpTestServer::Request::Field(std::string_view name) const {
    for (const auto& [key, value] : fields)
        if (key == name) return value;
    return {};
}

HttpTestServer::HttpTestServer(Handler answer) : handler(std::move(answer)) {
    listener = BindLoopback(SOCK_STREAM | SOCK_CLOEXEC, port);
    if (listener < 0 || ::listen(listener, 16) != 0)
        throw TestServerError(std::string("HttpTestServer: no TCP socket can listen on 127.0.0.1 (") +
                              std::strerror(errno) + ")");
    // Started last, once the socket listens, because the loop uses the listener at once.
    acceptor = std::thread([this] { AcceptLoop(); });
}

// The flag is set under the lock so that a waiting reply cannot miss it between its check and its
// sleep. The acceptor is joined before the connections, since it is the one that adds to that
// list.
HttpTestServer::~HttpTestServer() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    acceptor.join();
    // The acceptor is gone, so nobody adds to the list any more.
    for (std::thread& connection : connections) connection.join();
    ::close(listener);
}

std::string HttpTestServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

std::string HttpTestServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

int HttpTestServer::RequestCount() const {
    std::lock_guard lock(mutex);
    return static_cast<int>(requests.size());
}

// Returns a copy, so a test can go through it while further requests arrive.
std::vector<HttpTestServer::Request> HttpTestServer::Requests() const {
    std::lock_guard lock(mutex);
    return requests;
}

// The flag stays set, so a held reply that comes up later goes out without waiting.
void HttpTestServer::Release() {
    {
        std::lock_guard lock(mutex);
        released = true;
    }
    wake.notify_all();
}

HttpTestServer::Handler HttpTestServer::ServeDirectory(std::filesystem::path folder) {
    return [folder = std::move(folder)](const Request& request) {
        if (request.path.empty() || request.path.find("..") != std::string::npos)
            return Reply{404, "not found"};
        // Dropping the leading slash keeps the path relative: "/a/b.txt" becomes a/b.txt under the
        // folder. Joining an absolute path would replace the folder instead. The check for an
        // empty path above keeps substr(1) in range.
        std::ifstream in(folder / request.path.substr(1), std::ios::binary);
        if (!in) return Reply{404, "not found"};
        std::stringstream bytes;
        bytes << in.rdbuf();
        return Reply{200, bytes.str()};
    };
}

HttpTestServer::Handler HttpTestServer::Always(int status, std::string body) {
    return [status, body = std::move(body)](const Request&) { return Reply{status, body}; };
}

// The status is never sent, since Serve returns without replying once the server stops.
HttpTestServer::Handler HttpTestServer::Stalled() {
    return [](const Request&) { return Reply{200, "", Delivery::Never}; };
}

bool HttpTestServer::Stopping() const {
    std::lock_guard lock(mutex);
    return stopping;
}

void HttpTestServer::AcceptLoop() {
    while (!Stopping()) {
        pollfd ready{listener, POLLIN, 0};
        // Waits at most 20 milliseconds, then looks at the stopping flag again; a blocking accept
        // would keep the destructor's join waiting for a client.
        if (::poll(&ready, 1, 20) <= 0) continue;
        const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        std::lock_guard lock(mutex);
        connections.emplace_back([this, connection] {
            Serve(connection);
            ::close(connection);
        });
    }
}

void HttpTestServer::Serve(int connection) {
    Request request;
    if (!ReadRequest(connection, request)) return;
    // Runs outside the lock and on the connection's own thread, so a handler can be called by
    // several threads at the same time.
    const Reply reply = handler(request);
    {
        std::unique_lock lock(mutex);
        // Recorded before the reply goes out, so a client that has its answer is already counted,
        // and a test can see a held request while it waits.
        requests.push_back(request);
        // Waiting gives up the mutex, so other connections carry on meanwhile.
        if (reply.delivery == Delivery::Held) wake.wait(lock, [this] { return released || stopping; });
        if (reply.delivery == Delivery::Never) wake.wait(lock, [this] { return stopping; });
        // On shutdown a withheld reply is dropped and its connection just closes; an immediate one
        // is still sent.
        if (stopping && reply.delivery != Delivery::Now) return;
    }
    SendAll(connection, "HTTP/1.1 " + std::to_string(reply.status) + " " + ReasonOf(reply.status) +
                            "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                            "\r\nConnection: close\r\n\r\n" + reply.body);  // false: the client gave up
    ++answered;
}

// Collects bytes until the head and the announced body are there. Returns false when the client
// closes early, receiving fails or the server stops, and Serve then records nothing.
bool HttpTestServer::ReadRequest(int connection, Request& request) {
    std::string data;
    std::size_t headerEnd = std::string::npos;
    std::size_t contentLength = 0;
    for (;;) {
        if (headerEnd == std::string::npos) {
            headerEnd = data.find("\r\n\r\n");
            if (headerEnd != std::string::npos) {
                // Keeps the line break of the last header, which HeaderValue needs to find the end
                // of that value.
                const std::string head = data.substr(0, headerEnd + 2);
                const std::string length = HeaderValue(head, "Content-Length");
                if (!length.empty()) contentLength = std::stoul(length);
                // curl waits a moment for this before it sends a larger body.
                if (Lower(HeaderValue(head, "Expect")) == "100-continue")
                    SendAll(connection, "HTTP/1.1 100 Continue\r\n\r\n");
                std::istringstream line(head.substr(0, head.find("\r\n")));
                line >> request.method >> request.path;
            }
        }
        // Four bytes for the blank line: with the head ending at 50 and a body of 10, the request
        // is complete at 64 bytes. Without a Content-Length the body counts as empty.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) break;
        if (Stopping()) return false;
        pollfd readable{connection, POLLIN, 0};
        if (::poll(&readable, 1, 20) <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) return false;
        data.append(buffer, static_cast<std::size_t>(got));
    }
    request.body = data.substr(headerEnd + 4, contentLength);
    // Decoded whatever the content type, so for a body that is not a form the fields mean little
    // and body is the one to read.
    request.fields = DecodeForm(request.body);
    return true;
}

}  // namespace testsupport
