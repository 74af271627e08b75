/*
 * Carries out transfers with libcurl, using a new handle for each, and returns either the response
 * or the reason there is none. Get and PostForm block inside Perform; their Async forms wrap them
 * in a function that StartAsync hands to a worker. The worker posts its outcome to the main-thread
 * queue, and the function posted there fills in the operation and marks it done, so a worker never
 * writes the result itself. A shared atomic flag runs the other way and lets the operation stop
 * its transfer.
 */
#include "platform/engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <mutex>
#include <optional>

#include "platform/engine/Engine.h"

namespace engine {

namespace {

void InitialiseOnce() {
    static std::once_flag once;
    // Several workers may arrive here together: one initialises curl and the others wait until it
    // has finished.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What the curl callbacks share with Perform. It points at Perform's own response body and the
// caller's flag and owns neither, so it is of use only during that call.
struct Transfer {
    std::string* body = nullptr;
    std::size_t limit = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancel = nullptr;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // The body never grows past the limit, so this subtraction cannot wrap, while adding the sizes
    // might. With a limit of 100 and 90 bytes held, a chunk of 10 fits and one of 11 ends the
    // transfer.
    if (bytes > transfer.limit - transfer.body->size()) {
        transfer.tooLarge = true;
        return 0;  // curl takes a short write as the end of the transfer
    }
    transfer.body->append(data, bytes);
    return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& transfer = *static_cast<Transfer*>(user);
    // A nonzero answer makes curl abort the transfer. The flag is seen only when curl next calls
    // this, so cancelling is not immediate.
    return transfer.cancel && transfer.cancel->load() ? 1 : 0;
}

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

// Asks about the transfer just made, so it belongs after curl_easy_perform. Case is ignored
// because curl may report the scheme in capitals.
bool IsFileScheme(CURL* handle) {
    char* scheme = nullptr;
    if (curl_easy_getinfo(handle, CURLINFO_SCHEME, &scheme) != CURLE_OK || scheme == nullptr) return false;
    std::string text(scheme);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "file";
}

HttpResult Perform(const std::string& url, const HttpOptions& options, const std::atomic<bool>* cancel,
                   const std::optional<std::string>& postFields) {
    InitialiseOnce();
    HttpResponse response;
    // The owner cleans up the handle on each of the return paths below.
    std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
    if (!handle) return utility::Fail("The HTTP client cannot be started.");
    CURL* curl = handle.get();
    char errorText[CURL_ERROR_SIZE] = {};
    Transfer transfer{&response.body, options.maxResponseBytes, false, cancel};
    // curl reads a time-out of 0 as no limit, so zero, negative and tiny values become 1 ms:
    // 0.0004 s is 0.4 ms, raised to 1.
    const auto timeoutMs = static_cast<long>(std::max(1.0, options.timeoutSeconds * 1000.0));

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Keeps curl from using signals for time-outs, which do not mix with worker threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress calls are off by default, and cancelling depends on them.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // Refuses early when the size is announced beforehand; WriteBody catches answers whose size is
    // not known until they arrive.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxResponseBytes));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Fendrel");
    if (postFields) {
        // The size goes in first because COPYPOSTFIELDS copies the data at once and needs to know
        // how many bytes to take.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postFields->size()));
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, postFields->c_str());
    }

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.statusCode);
    if (code != CURLE_OK) {
        // Tested first, because a chunk refused by WriteBody comes back as a plain write error
        // that would hide the real reason.
        if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            return utility::Fail("The answer is larger than " + std::to_string(options.maxResponseBytes) +
                                 " bytes.");
        if (code == CURLE_ABORTED_BY_CALLBACK) return utility::Fail("The transfer was cancelled.");
        // The buffer stays empty when curl has no details to add; the general text for the code
        // then stands in.
        return utility::Fail(errorText[0] != '\0' ? std::string(errorText)
                                                  : std::string(curl_easy_strerror(code)));
    }
    // A file transfer leaves the status at 0, which the range test would take for a failure.
    if (!IsFileScheme(curl) && (response.statusCode < 200 || response.statusCode > 299))
        return utility::Fail("HTTP status " + std::to_string(response.statusCode));
    return response;
}

}  // namespace

std::shared_ptr<HttpOperation> HttpClient::StartAsync(
    std::function<HttpResult(const std::atomic<bool>*)> work) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    auto operation = std::make_shared<HttpOperation>();
    // The functions below hold the operation weakly. A strong reference would keep it alive until
    // the transfer ended, and dropping the caller's last one would no longer cancel it.
    std::weak_ptr<HttpOperation> weak = operation;
    std::shared_ptr<MainThreadQueue> queue = engine->MainQueue();
    // The flag and the queue are held by shared ownership, so both outlast the operation if it
    // goes first.
    engine->Workers().Submit([work = std::move(work), cancelled = operation->cancelled, weak, queue] {
        HttpResult response = work(cancelled.get());
        queue->Post([weak, response = std::move(response)]() mutable {
            // If the operation is gone by now, the outcome is simply dropped.
            if (const auto waiting = weak.lock()) {
                waiting->result = std::move(response);
                waiting->MarkDone();
            }
        });
    });
    return operation;
}

HttpResult HttpClient::Get(const std::string& url, const HttpOptions& options,
                           const std::atomic<bool>* cancel) {
    return Perform(url, options, cancel, std::nullopt);
}

HttpResult HttpClient::PostForm(const std::string& url, const FormFields& fields, const HttpOptions& options,
                                const std::atomic<bool>* cancel) {
    return Perform(url, options, cancel, EncodeForm(fields));
}

std::shared_ptr<HttpOperation> HttpClient::GetAsync(const std::string& url, const HttpOptions& options) {
    // The address and options are captured by value, since the worker may run after this call has
    // returned.
    return StartAsync([url, options](const std::atomic<bool>* cancel) { return Get(url, options, cancel); });
}

std::shared_ptr<HttpOperation> HttpClient::PostFormAsync(const std::string& url, const FormFields& fields,
                                                         const HttpOptions& options) {
    return StartAsync([url, fields, options](const std::atomic<bool>* cancel) {
        return PostForm(url, fields, options, cancel);
    });
}

std::string HttpClient::EncodeForm(const FormFields& fields) {
    // RFC 3986 unreserved characters stay; everything else is %XX, as browsers send forms.
    auto encode = [](const std::string& text) {
        static constexpr char Hex[] = "0123456789ABCDEF";
        std::string out;
        out.reserve(text.size());
        for (const unsigned char c : text) {
            if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
                c == '_' || c == '.' || c == '~') {
                out.push_back(static_cast<char>(c));
            } else {
                out.push_back('%');
                // The high four bits come first, then the low four: a space (0x20) becomes %20 and
                // an ampersand (0x26) becomes %26.
                out.push_back(Hex[c >> 4]);
                out.push_back(Hex[c & 0x0F]);
            }
        }
        return out;
    };
    std::string body;
    for (const auto& [name, value] : fields) {
        // Each field adds at least its "=", even with an empty name and value, so the body is
        // empty only before the first one.
        if (!body.empty()) body.push_back('&');
        body += encode(name) + "=" + encode(value);
    }
    return body;
}

}  // namespace engine
