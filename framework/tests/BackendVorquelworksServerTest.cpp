/*
 * Tests the adapter that keeps records on a web server, together with the codec that carries bytes
 * as base64 text in a form. StorageServer plays the server over local HTTP and can be switched to
 * misbehave. The fixture builds a root with an identity and a storage adapter; a test logs in,
 * starts a request and steps frames until the result arrives. Two clocks are kept apart: the
 * server works in real time, while time-outs run on game time, which moves only when a test
 * advances it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/model/PersistentData.h"
#include "framework/services/GooglePlayIdentityAdapter.h"
#include "framework/services/IdentityManager.h"
#include "framework/services/VorquelUnit.h"
#include "framework/storage/StorageAdapter.h"
#include "framework/storage/backends/FormDataCodec.h"
#include "framework/storage/backends/VorquelworksServerStorageAdapter.h"
#include "framework/tests/BackendTestSupport.h"
#include "platform/engine/Settings.h"
#include "platform/services/games/GamesServicesClient.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/LogCapture.h"
#include "testsupport/Network.h"
#include "testsupport/TestEngine.h"

namespace VorquelEntity {
namespace {

using backendtest::StorageResults;
using testsupport::HttpTestServer;
using Result = StorageAdapterRequestResult;

// Our storage server as the tests play it: "/save" keeps the form's "Data" for its user and
// bundle, "/load" answers it; the mode makes it answer with status 500, hold every answer until
// Release(), never answer, answer too much or answer what is no stored record.
class StorageServer {
public:
    // Each mode applies to requests that arrive after it is set; Answer reads it once per request.
    enum class Mode { Normal, Hold, Status500, Silent, Huge, NotBase64 };

    StorageServer() : http([this](const HttpTestServer::Request& request) { return Answer(request); }) {}

    std::string Url(const std::string& path) const { return http.Url(path); }
    void SetMode(Mode value) {
        // Requests are answered on the server's side while the test thread changes the mode or
        // reads the stored data, so the mutex guards both members.
        std::lock_guard lock(mutex);
        mode = value;
    }
    void Release() { http.Release(); }
    std::vector<HttpTestServer::Request> Requests() const { return http.Requests(); }
    int Answered() const { return http.Answered(); }
    // An empty string means either that nothing was stored under this user and bundle or that the
    // stored text was empty.
    std::string StoredData(const std::string& user, const std::string& bundle) const {
        std::lock_guard lock(mutex);
        const auto found = stored.find(user + "|" + bundle);
        return found == stored.end() ? "" : found->second;
    }

private:
    HttpTestServer::Reply Answer(const HttpTestServer::Request& request) {
        std::lock_guard lock(mutex);
        switch (mode) {
            case Mode::Hold:
                // The request is carried out at once and only its answer is held back, so a held
                // save has already changed the stored data.
                return {200, StoreOrLoad(request), HttpTestServer::Delivery::Held};
            case Mode::Silent:
                return {200, "", HttpTestServer::Delivery::Never};
            case Mode::Status500:
                return {500, "server error"};
            case Mode::Huge:
                // This is 2097152 characters, twice the 1048576 bytes that the adapter's error
                // message names as its limit.
                return {200, std::string(2 * 1024 * 1024, 'A')};
            case Mode::NotBase64:
                // Blanks and an exclamation mark are outside the base64 alphabet, so decoding must
                // fail although the status is 200.
                return {200, "this is not base64!"};
            case Mode::Normal:
                break;
        }
        return {200, StoreOrLoad(request)};
    }

    std::string StoreOrLoad(const HttpTestServer::Request& request) {
        // User and bundle together form the key, so one user's records for two bundles do not
        // overwrite each other.
        const std::string key = request.Field("UserId") + "|" + request.Field("GameBundle");
        if (request.path == "/save") {
            stored[key] = request.Field("Data");
            return "OK";
        }
        // An unknown key answers status 200 with an empty body, which the adapter has to report as
        // Empty and not as a failure.
        const auto found = stored.find(key);
        return found == stored.end() ? "" : found->second;
    }

    mutable std::mutex mutex;
    Mode mode = Mode::Normal;
    std::map<std::string, std::string> stored;
    HttpTestServer http;  // last, so it goes first and no answer runs on a half-destroyed script
};

struct CodecCase {
    const char* name;
    std::vector<std::byte> bytes;
};

// Takes int values because std::byte has no implicit conversion from a number.
std::vector<std::byte> Bytes(std::initializer_list<int> values) {
    std::vector<std::byte> bytes;
    for (int value : values) bytes.push_back(static_cast<std::byte>(value));
    return bytes;
}

std::vector<std::byte> EveryByteValue() {
    std::vector<std::byte> bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::byte>(i));
    return bytes;
}

class BackendFormDataCodec : public ::testing::TestWithParam<CodecCase> {};

TEST_P(BackendFormDataCodec, BytesComeBackUnchanged) {
    const std::string text = FormDataCodec::Encode(GetParam().bytes);
    // Base64 turns each group of three bytes into four characters and pads the last group: 1 byte
    // gives 4 characters, 4 bytes give 8, and 256 bytes give 344.
    EXPECT_EQ(text.size() % 4, 0u);
    EXPECT_EQ(FormDataCodec::Decode(text), GetParam().bytes);
    EXPECT_EQ(FormDataCodec::Decode(text + "\r\n"), GetParam().bytes)
        << "a line end after the text is allowed";
}

// Lengths 0 to 4 cover an empty text, both amounts of padding (one byte needs two signs, two bytes
// need one) and a full group followed by a partial one.
INSTANTIATE_TEST_SUITE_P(Cases, BackendFormDataCodec,
                         ::testing::Values(CodecCase{"Empty", {}}, CodecCase{"One", Bytes({0xFF})},
                                           CodecCase{"Two", Bytes({0, 0xFE})},
                                           CodecCase{"Three", Bytes({1, 2, 3})},
                                           CodecCase{"Four", Bytes({0x80, 0, 0x7F, 0xC3})},
                                           CodecCase{"EveryByte", EveryByteValue()}),
                         [](const ::testing::TestParamInfo<CodecCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST(BackendFormDataCodecText, RefusesTextThatIsNotBase64) {
    // In order: a length that is not a multiple of four, data after padding, a character outside
    // the alphabet, padding with no data, and a data character where the second padding sign
    // belongs.
    for (const char* text : {"abc", "ab=c", "a$bc", "====", "YQ=x"})
        EXPECT_FALSE(FormDataCodec::Decode(text).has_value()) << text;
}

// Only gems varies; the fixed date keeps records with equal gems equal.
core::PersistentData MakeRecord(int gems) {
    core::PersistentData record(utility::DateTime(2024, 1, 1, utility::DateTimeKind::Utc));
    record.gems = gems;
    return record;
}

class BackendVorquelworksServer : public ::testing::Test {
protected:
    BackendVorquelworksServer() {
        engine.application().deviceUniqueIdentifier = "device-w";
        // The root component comes first, because VorquelUnit::Identity() below looks for the
        // manager under it.
        engine::GameObject& root = engine.CreateGameObject("VorquelUnit");
        root.AddComponent<VorquelUnit>();
        engine::GameObject& identityObject = root.AddChild("Identity");
        identityObject.AddComponent<IdentityManager>();
        identity = &identityObject.AddComponent<GooglePlayIdentityAdapter>();
        VorquelUnit::Identity()->Initialize();
        // A manager brings up one adapter per frame, so one step is enough for the single identity
        // adapter.
        engine.Step(0.01f);
        adapter = &root.AddChild("Storage").AddComponent<VorquelworksServerStorageAdapter>();
        // The addresses must point at the test server before any request is made.
        adapter->loadingUrl = server.Url("/load");
        adapter->savingUrl = server.Url("/save");
        adapter->Initialize();
    }

    // The client is signed in first so that the adapter's login succeeds, and the step lets its
    // result arrive. A failed assertion here leaves only this helper, not the calling test.
    void LogIn() {
        engine.Service<services::GamesServicesClient>().SetSignedIn(true);
        identity->LogIn();
        engine.Step(0.01f);
        ASSERT_FALSE(identity->UserIdentifier().empty());
    }

    // Runs frames without moving game time until the condition holds (the server works in real
    // time, so no time-out can fire while waiting); false after a few seconds of waiting.
    bool FramesUntil(const std::function<bool()>& condition) {
        // The limit is measured on the steady clock because game time stands still in this loop.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            // A step of zero seconds still runs a frame, which lets finished requests report their
            // results.
            engine.Step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    StorageServer server;  // outlives the engine, whose workers may still be talking to it
    testsupport::TestEngine engine;
    testsupport::LogCapture log{true};
    GooglePlayIdentityAdapter* identity = nullptr;
    VorquelworksServerStorageAdapter* adapter = nullptr;
    core::PersistentData record = MakeRecord(321);
};

TEST_F(BackendVorquelworksServer, ASavedRecordLoadsBackThroughTheFormAndItsBytesTravelAsBase64) {
    LogIn();
    StorageResults saves(adapter->OnSave);
    StorageResults loads(adapter->OnLoad);
    adapter->Save(record);
    ASSERT_TRUE(FramesUntil([&] { return !saves.Empty(); }));
    EXPECT_EQ(saves.Last().result, Result::Success);

    const std::vector<HttpTestServer::Request> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].fields.size(), 3u);
    EXPECT_EQ(requests[0].fields[0], std::make_pair(std::string("UserId"), identity->UserIdentifier()));
    EXPECT_EQ(requests[0].fields[1],
              std::make_pair(std::string("GameBundle"),
                             std::string(VorquelworksServerStorageAdapter::ApplicationIdentifier)));
    EXPECT_EQ(requests[0].fields[2].first, "Data");
    // Decoding the field must give the plain serialized record, so the form carries exactly those
    // bytes.
    EXPECT_EQ(FormDataCodec::Decode(requests[0].fields[2].second),
              StorageAdapter::SerializeData(record.ToJson()));

    adapter->Load<core::PersistentData>();
    ASSERT_TRUE(FramesUntil([&] { return !loads.Empty(); }));
    EXPECT_EQ(loads.Last().result, Result::Success);
    EXPECT_EQ(loads.Last().record, record);
    // Those two fields are UserId and GameBundle; Data is sent by a save alone.
    EXPECT_EQ(server.Requests().back().fields.size(), 2u) << "a load posts only the basic form";
}

TEST_F(BackendVorquelworksServer, AnEmptyAnswerIsAnEmptyLoad) {
    LogIn();
    StorageResults loads(adapter->OnLoad);
    adapter->Load<core::PersistentData>();
    ASSERT_TRUE(FramesUntil([&] { return !loads.Empty(); }));
    EXPECT_EQ(loads.Last().result, Result::Empty);
}

TEST_F(BackendVorquelworksServer, TheBundleFieldComesFromTheSettingsWhenACustomOneIsUsed) {
    engine::Settings::SetInt(VorquelworksServerStorageAdapter::UseCustomBundleIdentifierSettingKey, 1);
    engine::Settings::SetString(VorquelworksServerStorageAdapter::CustomBundleIdentifierSettingKey,
                                "com.example.other");
    // Initialize runs again because the fixture's first call came before these settings were made.
    adapter->Initialize();
    LogIn();
    StorageResults saves(adapter->OnSave);
    adapter->Save(record);
    ASSERT_TRUE(FramesUntil([&] { return !saves.Empty(); }));
    EXPECT_EQ(server.Requests().at(0).fields.at(1).second, "com.example.other");
    // The server filed the record under the custom bundle, so the field was used as part of the
    // key and not just sent.
    EXPECT_FALSE(server.StoredData(identity->UserIdentifier(), "com.example.other").empty());
}

struct BadAnswer {
    const char* name;
    StorageServer::Mode mode;
    // True runs a load and false a save, which also picks the event to listen to.
    bool load;
    std::string message;
};

class BackendVorquelworksServerBadAnswers : public BackendVorquelworksServer,
                                            public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(BackendVorquelworksServerBadAnswers, FailTheRequestWithTheReason) {
    const BadAnswer& c = GetParam();
    LogIn();
    server.SetMode(c.mode);
    // Both branches name an event of the same type, so the expression yields a reference to the
    // adapter's own event and no copy.
    StorageResults results(c.load ? adapter->OnLoad : adapter->OnSave);
    if (c.load)
        adapter->Load<core::PersistentData>();
    else
        adapter->Save(record);
    ASSERT_TRUE(FramesUntil([&] { return !results.Empty(); }));
    EXPECT_EQ(results.Last().result, Result::Fail);
    EXPECT_EQ(results.Last().message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackendVorquelworksServerBadAnswers,
    ::testing::Values(BadAnswer{"SaveStatus500", StorageServer::Mode::Status500, false, "HTTP status 500"},
                      BadAnswer{"LoadStatus500", StorageServer::Mode::Status500, true, "HTTP status 500"},
                      BadAnswer{"LoadTooLarge", StorageServer::Mode::Huge, true,
                                "The answer is larger than 1048576 bytes."},
                      BadAnswer{"LoadNotBase64", StorageServer::Mode::NotBase64, true,
                                "The server's answer is not a stored record."}),
    [](const ::testing::TestParamInfo<BadAnswer>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(BackendVorquelworksServer, ANoServerFailsWithTheTransportsWords) {
    // The port was found closed, so the connection is refused and no server takes part.
    adapter->savingUrl = "http://127.0.0.1:" + std::to_string(testsupport::ClosedTcpPort()) + "/save";
    LogIn();
    StorageResults saves(adapter->OnSave);
    adapter->Save(record);
    ASSERT_TRUE(FramesUntil([&] { return !saves.Empty(); }));
    EXPECT_EQ(saves.Last().result, Result::Fail);
    // The exact wording belongs to the transport, so only the address is looked for.
    EXPECT_NE(saves.Last().message.find("127.0.0.1"), std::string::npos) << saves.Last().message;
}

TEST_F(BackendVorquelworksServer, AnAnswerPastTheTimeOutIsDropped) {
    LogIn();
    server.SetMode(StorageServer::Mode::Hold);
    StorageResults saves(adapter->OnSave);
    adapter->Save(record);
    // Game time stands still until the request has reached the server, so the time advanced below
    // is all that counts towards the time-out.
    ASSERT_TRUE(FramesUntil([&] { return server.Requests().size() == 1; }));
    // No result may come by 2.4 seconds and exactly one must have come by 2.6, so the limit lies
    // between the two.
    engine.RunFor(2.4, 0.1f);
    EXPECT_TRUE(saves.Empty());
    engine.RunFor(0.2, 0.1f);
    ASSERT_EQ(saves.Count(), 1u);
    EXPECT_EQ(saves.Last().message, "Save timeout.");

    server.Release();
    // Waits until the server has really sent the late answer; the five frames after it then give
    // the adapter a chance to report it wrongly.
    ASSERT_TRUE(FramesUntil([&] { return server.Answered() == 1; }));
    engine.RunFrames(5, 0.0f);
    EXPECT_EQ(saves.Count(), 1u) << "the late answer is not a second result";
}

TEST_F(BackendVorquelworksServer, AServerThatNeverAnswersEndsTheRequestByItsTimeOut) {
    LogIn();
    server.SetMode(StorageServer::Mode::Silent);
    // Nothing ever arrives in this mode, so the time-out is the sole way for the request to end.
    StorageResults loads(adapter->OnLoad);
    adapter->Load<core::PersistentData>();
    ASSERT_TRUE(FramesUntil([&] { return server.Requests().size() == 1; }));
    engine.RunFor(2.6, 0.1f);
    ASSERT_EQ(loads.Count(), 1u);
    EXPECT_EQ(loads.Last().message, "Load timeout.");
}

TEST_F(BackendVorquelworksServer, WithoutAUserIdentifierNothingIsPostedAndTheRequestTimesOut) {
    // LogIn is left out on purpose: the adapter then has no identifier to send and logs a warning,
    // yet the caller still gets one result, through the time-out.
    StorageResults saves(adapter->OnSave);
    adapter->Save(record);
    engine.RunFor(2.6, 0.1f);
    ASSERT_EQ(saves.Count(), 1u);
    EXPECT_EQ(saves.Last().message, "Save timeout.");
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no games-services identifier"));
}

}  // namespace
}  // namespace VorquelEntity
