/*
 * Answers real HTTP requests inside the test process, so that a storage client can be tested over
 * a socket. One thread accepts connections and gives each its own thread, which reads a single
 * request, records it, perhaps waits, answers and closes. The test steers this through the mode
 * and Release(), and looks at the outcome through copies of the recorded state. One mutex guards
 * what the threads share, and one condition variable wakes waiting requests on release or
 * shutdown.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "testsupport/Network.h"

namespace VorquelEntity::backendtest {

// A small HTTP server on 127.0.0.1 and an ephemeral port, standing in for our storage server.
// "/save" keeps the form's "Data" for its user and bundle, "/load" answers it; the mode makes it
// answer with status 500, hold every answer until Release(), never answer, or answer too much.
class TestHttpServer {
public:
    enum class Mode { Normal, Hold, Status500, Silent, Huge, NotBase64 };
    struct Request {
        std::string path;
        std::vector<std::pair<std::string, std::string>> fields;
    };

    // The thread starts last, when the port is known and listen has been called, so Url() can be
    // used as soon as the object is built.
    TestHttpServer() {
        listener = testsupport::BindLoopback(SOCK_STREAM | SOCK_CLOEXEC, port);
        ::listen(listener, 16);
        acceptor = std::thread([this] { AcceptLoop(); });
    }
    // The order counts. The flag is set under the lock so that no waiting request misses the
    // wake-up; the acceptor is joined before the handlers because it is the one that adds to them;
    // and the listener closes last because the acceptor polls it. The lock is given up before
    // joining, as the handlers need it to finish.
    ~TestHttpServer() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        acceptor.join();
        for (std::thread& handler : handlers) handler.join();
        ::close(listener);
    }
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    void SetMode(Mode value) {
        std::lock_guard lock(mutex);
        mode = value;
    }
    // Lets every held answer go.
    void Release() {
        {
            std::lock_guard lock(mutex);
            // Never set back, so after a release later requests in Hold mode pass without waiting.
            released = true;
        }
        wake.notify_all();
    }
    std::vector<Request> Requests() const {
        std::lock_guard lock(mutex);
        return requests;
    }
    int Answered() const { return answered.load(); }
    std::string StoredData(const std::string& user, const std::string& bundle) const {
        std::lock_guard lock(mutex);
        const auto found = stored.find(user + "|" + bundle);
        return found == stored.end() ? "" : found->second;
    }

private:
    void AcceptLoop() {
        for (;;) {
            {
                std::lock_guard lock(mutex);
                if (stopping) return;
            }
            // A wait of at most 20 milliseconds lets the loop look at stopping again even when no
            // client connects.
            pollfd ready{listener, POLLIN, 0};
            if (::poll(&ready, 1, 20) <= 0) continue;
            const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            std::lock_guard lock(mutex);
            handlers.emplace_back([this, connection] {
                Serve(connection);
                ::close(connection);
            });
        }
    }

    // Undoes form encoding: "a%2Bb+c" becomes "a+b c". A percent sign with fewer than two
    // characters after it, as in "%4", is copied as it stands.
    static std::string Decode(const std::string& text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '+') {
                out.push_back(' ');
            } else if (text[i] == '%' && i + 2 < text.size()) {
                out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
                i += 2;
            } else {
                out.push_back(text[i]);
            }
        }
        return out;
    }

    bool ReadRequest(int connection, Request& request) {
        std::string data;
        char buffer[4096];
        std::size_t headerEnd = std::string::npos;
        bool continued = false;
        std::size_t contentLength = 0;
        for (;;) {
            if (headerEnd == std::string::npos) {
                headerEnd = data.find("\r\n\r\n");
                if (headerEnd != std::string::npos) {
                    const std::string head = data.substr(0, headerEnd);
                    const auto lengthAt = head.find("Content-Length: ");
                    // 16 is the length of "Content-Length: ". Without this header the length stays
                    // 0 and the request ends at the blank line.
                    if (lengthAt != std::string::npos) contentLength = std::stoul(head.substr(lengthAt + 16));
                    // A client that sends this header may hold its body back until it gets the
                    // interim answer, so without that answer both sides could wait for each other.
                    if (!continued && head.find("Expect: 100-continue") != std::string::npos) {
                        static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
                        ::send(connection, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL);
                        continued = true;
                    }
                    const auto pathStart = head.find(' ') + 1;
                    request.path = head.substr(pathStart, head.find(' ', pathStart) - pathStart);
                }
            }
            if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) break;
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) return false;
            data.append(buffer, static_cast<std::size_t>(got));
        }
        const std::string body = data.substr(headerEnd + 4, contentLength);
        std::size_t at = 0;
        while (at < body.size()) {
            std::size_t end = body.find('&', at);
            if (end == std::string::npos) end = body.size();
            const std::string pair = body.substr(at, end - at);
            const std::size_t equals = pair.find('=');
            // Decoding comes after the split, so an encoded & or = inside a value does not cut it.
            // A pair without = gets an empty value.
            request.fields.emplace_back(Decode(pair.substr(0, equals)),
                                        equals == std::string::npos ? "" : Decode(pair.substr(equals + 1)));
            at = end + 1;
        }
        return true;
    }

    static std::string FieldOf(const Request& request, const std::string& name) {
        for (const auto& [key, value] : request.fields)
            if (key == name) return value;
        return {};
    }

    void Serve(int connection) {
        Request request;
        if (!ReadRequest(connection, request)) return;
        Mode current;
        {
            std::unique_lock lock(mutex);
            // Requests are recorded before any wait, so a test can already see a held one. The
            // copy of the mode fixes which answer is chosen below, even if SetMode is called
            // meanwhile.
            requests.push_back(request);
            current = mode;
            if (mode == Mode::Hold) wake.wait(lock, [this] { return released || stopping; });
            if (mode == Mode::Silent) wake.wait(lock, [this] { return stopping; });
            if (stopping && current == Mode::Silent) return;
        }
        int status = 200;
        std::string body;
        const std::string key = FieldOf(request, "UserId") + "|" + FieldOf(request, "GameBundle");
        // These modes are checked before the path, so in them a "/save" stores nothing. Any path
        // other than "/save" is treated as a load, and an unknown key gets status 200 with an
        // empty body.
        if (current == Mode::Status500) {
            status = 500;
            body = "server error";
        } else if (current == Mode::Huge) {
            body.assign(2 * 1024 * 1024, 'A');
        } else if (current == Mode::NotBase64) {
            body = "this is not base64!";
        } else if (request.path == "/save") {
            std::lock_guard lock(mutex);
            stored[key] = FieldOf(request, "Data");
            body = "OK";
        } else {
            std::lock_guard lock(mutex);
            const auto found = stored.find(key);
            if (found != stored.end()) body = found->second;
        }
        const std::string answer = "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Error") +
                                   "\r\nContent-Length: " + std::to_string(body.size()) +
                                   "\r\nConnection: close\r\n\r\n" + body;
        testsupport::SendAll(connection, answer);  // false when the client went away (a cancelled transfer)
        // Counts even when the client has gone, but not requests that were dropped in Silent mode
        // or never read whole.
        ++answered;
    }

    int listener = -1;
    int port = 0;
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    bool released = false;
    Mode mode = Mode::Normal;
    std::vector<Request> requests;
    std::map<std::string, std::string> stored;
    std::atomic<int> answered{0};
    std::thread acceptor;
    std::vector<std::thread> handlers;
};

}  // namespace VorquelEntity::backendtest
