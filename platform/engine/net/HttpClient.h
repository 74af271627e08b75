#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/resources/AsyncOperation.h"
#include "utility/Result.h"

namespace engine {

struct HttpOptions {
    // The whole transfer, connection included; past it the transfer fails as timed out.
    double timeoutSeconds = 30.0;
    // A longer answer is a failure, not an allocation.
    std::size_t maxResponseBytes = 64u * 1024u * 1024u;
};

// A completed transfer: over HTTP its status was 2xx; file: addresses have no status (0).
struct HttpResponse {
    long statusCode = 0;
    std::string body;
};

// A transfer's outcome: the response, or why there is none in words ("HTTP status 404", curl's
// own text for a refused connection or a time-out, "The transfer was cancelled.").
using HttpResult = utility::Result<HttpResponse>;

// An asynchronous transfer; response() is final once isDone. Dropping the last reference cancels
// a transfer still running, so a destroyed requester never keeps a worker waiting on a dead server.
class HttpOperation : public AsyncOperation {
public:
    HttpOperation() : cancelled(std::make_shared<std::atomic<bool>>(false)) {}
    ~HttpOperation() override { Cancel(); }

    const HttpResult& response() const { return result; }
    void Cancel() { cancelled->store(true); }

private:
    std::shared_ptr<std::atomic<bool>> cancelled;
    HttpResult result = utility::Fail("The transfer has not finished.");
    friend class HttpClient;
};

// HTTP over libcurl: GET and form POST, each with a time-out and a bound on the answer. Only
// http, https and file addresses are followed (redirects only to http and https), so an address
// from outside cannot make the client speak another protocol. The blocking calls are for worker
// threads; the Async ones run on the engine's workers and complete through its main-thread queue.
class HttpClient {
public:
    using FormFields = std::vector<std::pair<std::string, std::string>>;

    static HttpResult Get(const std::string& url, const HttpOptions& options = {},
                          const std::atomic<bool>* cancel = nullptr);
    // application/x-www-form-urlencoded, fields in the order given.
    static HttpResult PostForm(const std::string& url, const FormFields& fields,
                               const HttpOptions& options = {}, const std::atomic<bool>* cancel = nullptr);

    // nullptr when no engine is running.
    static std::shared_ptr<HttpOperation> GetAsync(const std::string& url, const HttpOptions& options = {});
    static std::shared_ptr<HttpOperation> PostFormAsync(const std::string& url, const FormFields& fields,
                                                        const HttpOptions& options = {});

    static std::string EncodeForm(const FormFields& fields);

private:
    static std::shared_ptr<HttpOperation> StartAsync(
        std::function<HttpResult(const std::atomic<bool>*)> work);
};

}  // namespace engine
