#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

// A small HTTP/1.1 server on 127.0.0.1 and an ephemeral port, for every suite that talks HTTP: the
// client itself, bundle downloads and the storage server. Each connection is served on a thread of
// its own, so a held answer never blocks the next request. The handler decides each answer: a
// static file, a scripted body or status, or an answer held until Release() or never sent at all.
// Plain POSIX sockets: it must not share code with the client under test.
class HttpTestServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
        // The body read as a form (application/x-www-form-urlencoded), decoded, in the order sent.
        std::vector<std::pair<std::string, std::string>> fields;

        // The first field of that name; empty when there is none.
        std::string Field(std::string_view name) const;
    };

    enum class Delivery {
        Now,
        // Held until Release(); once released, later held answers go at once too.
        Held,
        // The connection stays open and silent until the server goes (a stalled server).
        Never,
    };

    struct Reply {
        int status = 200;
        std::string body;
        Delivery delivery = Delivery::Now;
    };

    // Runs on the connection's thread.
    using Handler = std::function<Reply(const Request&)>;

    explicit HttpTestServer(Handler handler);
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // "http://127.0.0.1:<port>/"
    std::string BaseUrl() const;
    // The address of `path`, which starts with '/'.
    std::string Url(std::string_view path) const;

    // Requests are recorded when they have been read, before their answer.
    int RequestCount() const;
    std::vector<Request> Requests() const;
    // Answers written to the socket so far.
    int Answered() const { return answered.load(); }
    void Release();

    // Serves the files of a folder by name; anything else is a 404.
    static Handler ServeDirectory(std::filesystem::path folder);
    // The same answer to every request.
    static Handler Always(int status, std::string body);
    // Every request stalls.
    static Handler Stalled();

private:
    void AcceptLoop();
    void Serve(int connection);
    bool ReadRequest(int connection, Request& request);
    bool Stopping() const;

    Handler handler;
    int listener = -1;
    int port = 0;
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    bool released = false;
    std::vector<Request> requests;
    std::atomic<int> answered{0};
    std::thread acceptor;
    std::vector<std::thread> connections;  // guarded by mutex
};

}  // namespace testsupport
