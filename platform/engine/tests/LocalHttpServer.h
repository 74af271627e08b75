/*
 * Answers HTTP requests from a background thread for code under test, and steps an engine until an
 * awaited result arrives. The constructor opens the listening socket and starts the thread. Its
 * loop polls for a connection, parses one request, passes it to the handler, records it and then
 * sends or withholds the reply. The request log is shared with the test's thread and guarded by
 * the mutex, while the stop flag is atomic. The handler runs on the serving thread, so whatever
 * state it shares with the test needs its own synchronisation.
 */
#pragma once

// A tiny HTTP/1.1 server on 127.0.0.1 and an ephemeral port, for the tests of the HTTP client and
// of bundle downloads. One thread serves one connection at a time; a reply may stall (hold the
// connection without answering) to try time-outs. Header-only so other folders' suites can use it.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "testsupport/Network.h"

namespace testsupport {

class LocalHttpServer {
public:
    struct Request {
        std::string method;
        // Kept as sent, with its leading slash.
        std::string path;
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        // When set, status and body go unused and the socket stays open until the server is
        // destroyed.
        bool stall = false;
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit LocalHttpServer(Handler handler) : handler(std::move(handler)) {
        // Listening starts before the thread and before the constructor returns, so a client may
        // connect at once and wait in the backlog. The thread comes last because it uses the other
        // members.
        listener = BindLoopback(SOCK_STREAM, port);
        ::listen(listener, 16);
        thread = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        // The join has to come before the closes: afterwards no thread polls the listener or
        // appends to the stalled sockets, so that list needs no lock.
        stopping = true;
        thread.join();
        for (const int fd : stalled) ::close(fd);
        ::close(listener);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    int RequestCount() const {
        std::lock_guard lock(mutex);
        return static_cast<int>(requests.size());
    }
    std::vector<Request> Requests() const {
        std::lock_guard lock(mutex);
        return requests;
    }

    // Serves the files of a folder by name; anything else is a 404.
    static Handler ServeDirectory(std::filesystem::path folder) {
        return [folder](const Request& request) {
            // Dropping the leading slash keeps the right-hand path relative; joining an absolute
            // path would replace the folder. "/a.bin" becomes "a.bin" inside the folder.
            const std::filesystem::path file = folder / request.path.substr(1);
            std::ifstream in(file, std::ios::binary);
            if (request.path.find("..") != std::string::npos || !in) return Reply{404, "not found"};
            std::stringstream bytes;
            bytes << in.rdbuf();
            return Reply{200, bytes.str()};
        };
    }

private:
    void Serve() {
        while (!stopping) {
            pollfd waiting{listener, POLLIN, 0};
            // The 20 ms limit lets the loop notice the stop flag even when no client ever
            // connects.
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int client = ::accept(listener, nullptr, nullptr);
            if (client < 0) continue;
            Request request;
            if (!ReadRequest(client, request)) {
                ::close(client);
                continue;
            }
            const Reply reply = handler(request);
            {
                // Recorded before any byte of the reply is sent, so a client holding its answer
                // already finds its request counted. Stalled requests count too; ones that could
                // not be read do not.
                std::lock_guard lock(mutex);
                requests.push_back(request);
            }
            if (reply.stall) {
                stalled.push_back(client);
                continue;
            }
            SendAll(client, "HTTP/1.1 " + std::to_string(reply.status) +
                                " Test\r\nContent-Length: " + std::to_string(reply.body.size()) +
                                "\r\nConnection: close\r\n\r\n" + reply.body);
            ::close(client);
        }
    }

    // Collects bytes until the headers and the announced body are complete. Gives up after two
    // seconds, or as soon as the peer closes or the read fails, so a silent client cannot hold up
    // the single thread for longer.
    static bool ReadRequest(int client, Request& request) {
        std::string data;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        std::size_t headerEnd = std::string::npos;
        std::size_t contentLength = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd readable{client, POLLIN, 0};
            if (::poll(&readable, 1, 20) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return false;
            data.append(buffer, static_cast<std::size_t>(n));
            if (headerEnd == std::string::npos) {
                headerEnd = data.find("\r\n\r\n");
                if (headerEnd == std::string::npos) continue;
                // The 16 used below is the length of "Content-Length: ". Without that header the
                // length stays 0 and the request ends at the blank line.
                const std::size_t at = data.find("Content-Length: ");
                if (at != std::string::npos && at < headerEnd)
                    contentLength = std::stoul(data.substr(at + 16, data.find("\r\n", at) - at - 16));
            }
            // For "POST /a HTTP/1.1", "Content-Length: 5" and the body "hello", the headers end at
            // offset 35, the body starts at 39 and 44 bytes are needed.
            if (data.size() >= headerEnd + 4 + contentLength) {
                std::istringstream line(data.substr(0, data.find("\r\n")));
                line >> request.method >> request.path;
                request.body = data.substr(headerEnd + 4, contentLength);
                return true;
            }
        }
        return false;
    }

    Handler handler;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::vector<int> stalled;  // the serving thread's only
    mutable std::mutex mutex;
    std::vector<Request> requests;
    std::thread thread;
};

// Steps the engine frame by frame until the condition holds, letting workers and sockets run
// between frames; false when it still does not hold after the real-time bound.
inline bool PumpUntil(engine::Engine& engine, const std::function<bool()>& condition, double seconds = 10.0) {
    // The bound is real time, not engine time. Sixty frames advance the engine by one second but
    // sleep for only about 12 ms in total.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine.Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace testsupport
