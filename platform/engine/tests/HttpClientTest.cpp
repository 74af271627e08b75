/*
 * Sends requests through HttpClient to a scripted test server and checks both ends of the
 * exchange. A call gives a result that holds either a status and body or an error text, and the
 * server keeps the requests it received. The async test also needs a TestEngine, because a
 * finished transfer is reported only when a frame is stepped.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/engine/net/HttpClient.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/ResourceTestAssets.h"
#include "testsupport/TestEngine.h"

namespace {

using engine::HttpClient;
using engine::HttpOptions;
using testsupport::HttpTestServer;

TEST(HttpClient, AGetGivesTheBodyAndTheStatus) {
    HttpTestServer server(HttpTestServer::Always(200, "hello"));
    const engine::HttpResult response = HttpClient::Get(server.BaseUrl() + "greeting");
    ASSERT_TRUE(response) << response.Error();
    EXPECT_EQ(response->statusCode, 200);
    EXPECT_EQ(response->body, "hello");
    ASSERT_EQ(server.RequestCount(), 1);
    EXPECT_EQ(server.Requests()[0].path, "/greeting");
}

TEST(HttpClient, AStatusOutside2xxIsAFailure) {
    // 304 is no error status, so it shows that success means 2xx and not everything below 400.
    for (const int status : {404, 500, 304}) {
        HttpTestServer server(HttpTestServer::Always(status, "page"));
        const engine::HttpResult response = HttpClient::Get(server.BaseUrl() + "x");
        ASSERT_FALSE(response) << status;
        EXPECT_EQ(response.Error(), "HTTP status " + std::to_string(status));
    }
}

TEST(HttpClient, AStalledServerTimesOut) {
    HttpTestServer server(HttpTestServer::Stalled());
    HttpOptions options;
    options.timeoutSeconds = 0.2;
    const auto started = std::chrono::steady_clock::now();
    const engine::HttpResult response = HttpClient::Get(server.BaseUrl() + "slow", options);
    ASSERT_FALSE(response);
    EXPECT_NE(response.Error().find("timed out"), std::string::npos) << response.Error();
    // The bound is 25 times the 0.2 s timeout, which leaves room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

TEST(HttpClient, AnAnswerOverTheBoundIsRefused) {
    HttpTestServer server(HttpTestServer::Always(200, std::string(5000, 'x')));
    HttpOptions options;
    options.maxResponseBytes = 1000;
    const engine::HttpResult response = HttpClient::Get(server.BaseUrl() + "big", options);
    ASSERT_FALSE(response);
    EXPECT_EQ(response.Error(), "The answer is larger than 1000 bytes.");
}

TEST(HttpClient, AFormPostSendsTheFieldsEncoded) {
    HttpTestServer server(HttpTestServer::Always(200, "stored"));
    // A space becomes %20, not a plus sign. The & and = inside values become %26 and %3D, so they
    // can't be taken for field separators, and ñ is sent as its two UTF-8 bytes, C3 B1.
    const engine::HttpResult response =
        HttpClient::PostForm(server.BaseUrl() + "save", {{"UserId", "a b&c"}, {"Data", "x=1/ñ"}});
    EXPECT_TRUE(response) << response.Error();
    ASSERT_EQ(server.RequestCount(), 1);
    EXPECT_EQ(server.Requests()[0].method, "POST");
    EXPECT_EQ(server.Requests()[0].body, "UserId=a%20b%26c&Data=x%3D1%2F%C3%B1");
}

TEST(HttpClient, FileAddressesReadLocalFilesAndOtherProtocolsAreRefused) {
    testsupport::TempDirectory folder;
    testsupport::WriteText(folder.path() / "b.txt", "bytes");
    const engine::HttpResult file = HttpClient::Get("file://" + (folder.path() / "b.txt").string());
    ASSERT_TRUE(file) << file.Error();
    EXPECT_EQ(file->body, "bytes");
    const engine::HttpResult missing = HttpClient::Get("file://" + (folder.path() / "none").string());
    ASSERT_FALSE(missing);
    // The wording of this error is left open; it just may not be empty.
    EXPECT_FALSE(missing.Error().empty());
    for (const char* address : {"ftp://127.0.0.1/x", "dict://127.0.0.1/x", "gopher://127.0.0.1/"}) {
        const engine::HttpResult refused = HttpClient::Get(address);
        ASSERT_FALSE(refused) << address;
        EXPECT_FALSE(refused.Error().empty()) << address;
    }
}

TEST(HttpClient, AnAsyncGetCompletesOnTheMainThreadAndDroppingItCancels) {
    testsupport::TestEngine engine;
    HttpTestServer server(HttpTestServer::Always(200, "late"));
    const auto operation = HttpClient::GetAsync(server.BaseUrl() + "a");
    ASSERT_NE(operation, nullptr);
    // The worker has finished by the next line, so an operation that is still not done shows that
    // completion waits for the frame step.
    engine.Workers().WaitIdle();
    EXPECT_FALSE(operation->isDone());
    engine.Step(0.016f);
    ASSERT_TRUE(operation->isDone());
    ASSERT_TRUE(operation->response()) << operation->response().Error();
    EXPECT_EQ(operation->response()->body, "late");

    HttpTestServer stalled(HttpTestServer::Stalled());
    HttpOptions options;
    // Far longer than the 5 s bound below, so a quick finish can't be the timeout at work.
    options.timeoutSeconds = 60;
    auto slow = HttpClient::GetAsync(stalled.BaseUrl() + "slow", options);
    // Waits until the server has the request, so that the drop hits a transfer in progress and not
    // one still queued.
    ASSERT_TRUE(testsupport::PumpUntil(engine, [&] { return stalled.RequestCount() == 1; }));
    const auto started = std::chrono::steady_clock::now();
    // Releasing the handle is the cancel; no other call is made.
    slow.reset();
    engine.Workers().WaitIdle();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5))
        << "cancelling frees the worker";
}

}  // namespace
