/*
 * Checks which user identifier the standalone and Google Play identity adapters give before and
 * after a login, and which events and log lines the login produces. The standalone adapter
 * finishes inside LogIn, choosing between two stored settings and the device's identifier, while
 * the Google Play one answers after a frame through a sign-in that can be made to fail. Settings
 * are stored before the adapter is spawned, and recorders are attached before LogIn.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "framework/services/GooglePlayIdentityAdapter.h"
#include "framework/services/StandaloneIdentityAdapter.h"
#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"
#include "platform/services/games/GamesServicesClient.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "utility/EventRecorder.h"

namespace VorquelEntity {
namespace {

using services::CallBehaviour;
using services::GamesCall;

constexpr float Frame = 1.0f / 60.0f;

struct StoredCase {
    const char* name;
    const char* trueKeyed;   // nullptr: not set
    const char* falseKeyed;  // nullptr: not set
    const char* expected;    // nullptr: the device's identifier
};

class AdapterStandaloneIdentity : public ::testing::TestWithParam<StoredCase> {
protected:
    testsupport::TestEngine engine;
    testsupport::LogCapture log;
};

// A non-empty text under the key ending in "True" wins, then one under the key ending in "False",
// and the device's identifier serves when neither has text. The choice stays hidden until LogIn.
TEST_P(AdapterStandaloneIdentity, TheStoredIdentifierWinsOverTheDevicesOnlyWhenLoggedIn) {
    const StoredCase& c = GetParam();
    const std::string key = StandaloneIdentityAdapter::UserIdPrefsKey;
    if (c.trueKeyed) engine::Settings::SetString(key + "True", c.trueKeyed);
    if (c.falseKeyed) engine::Settings::SetString(key + "False", c.falseKeyed);
    const std::string expected = c.expected ? c.expected : engine::Application::deviceUniqueIdentifier();
    // An empty expected value would equal the "" read before the login, and the two states could
    // not be told apart.
    ASSERT_FALSE(expected.empty());

    StandaloneIdentityAdapter& adapter = engine.Spawn<StandaloneIdentityAdapter>();
    adapter.Initialize();
    EXPECT_EQ(adapter.UserIdentifier(), "") << "not logged in yet";
    EXPECT_FALSE(adapter.IsUserIdentifierAvailable());
    utility::EventRecorder<const std::string&> success(adapter.OnLogInSuccess);
    adapter.LogIn();
    EXPECT_TRUE(adapter.IsLoggedIn());
    EXPECT_EQ(adapter.UserIdentifier(), expected);
    ASSERT_EQ(success.Count(), 1u);
    EXPECT_EQ(std::get<0>(success.Last()), expected);
    EXPECT_TRUE(
        log.Contains("VorquelEntity.StandaloneIdentityAdapter: Login success (id: " + expected + ")"));
    // Checked only where the case set no such key; finding one then would mean that the adapter
    // had stored it.
    EXPECT_FALSE(engine::Settings::HasKey(key + "True") && !c.trueKeyed) << "read, never written";
}

// TrueKeyedEmpty has "" under the first key and expects "from-false", so an empty text counts as
// not set.
INSTANTIATE_TEST_SUITE_P(Cases, AdapterStandaloneIdentity,
                         ::testing::Values(StoredCase{"NoSetting", nullptr, nullptr, nullptr},
                                           StoredCase{"FalseKeyedOnly", nullptr, "from-false", "from-false"},
                                           StoredCase{"TrueKeyedEmpty", "", "from-false", "from-false"},
                                           StoredCase{"BothSet", "from-true", "from-false", "from-true"},
                                           StoredCase{"BothEmpty", "", "", nullptr}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The identifier depends on Initialize and not on the login alone, so a logged-in adapter can
// still have none.
TEST(AdapterStandaloneIdentityState, NeverInitialisedHasNoIdentifierEvenLoggedIn) {
    testsupport::TestEngine engine;
    StandaloneIdentityAdapter& adapter = engine.Spawn<StandaloneIdentityAdapter>();
    adapter.LogIn();
    EXPECT_TRUE(adapter.IsLoggedIn());
    EXPECT_EQ(adapter.UserIdentifier(), "");
}

TEST(AdapterGooglePlayIdentity, ARefusedSignInReportsTheFailureText) {
    testsupport::TestEngine engine;
    testsupport::LogCapture log;
    GooglePlayIdentityAdapter& adapter = engine.Spawn<GooglePlayIdentityAdapter>();
    adapter.Initialize();
    // Times(1) refuses the first sign-in alone, so the second LogIn below succeeds on the same
    // adapter without setting up the client again.
    engine.Service<services::GamesServicesClient>().Controls().Set(GamesCall::SignIn,
                                                                   CallBehaviour::Fail().Times(1));
    utility::EventRecorder<const std::string&> fail(adapter.OnLogInFail);
    utility::EventRecorder<const std::string&> success(adapter.OnLogInSuccess);
    adapter.LogIn();
    engine.Step(Frame);
    ASSERT_EQ(fail.Count(), 1u);
    EXPECT_EQ(std::get<0>(fail.Last()), GooglePlayIdentityAdapter::LogInFailMessage);
    EXPECT_TRUE(log.Contains(std::string("VorquelEntity.GooglePlayIdentityAdapter: Login fail. ") +
                             GooglePlayIdentityAdapter::LogInFailMessage + "."));
    EXPECT_FALSE(adapter.IsLoggedIn());
    EXPECT_EQ(adapter.UserIdentifier(), "");

    adapter.LogIn();
    engine.Step(Frame);
    ASSERT_EQ(success.Count(), 1u);
    EXPECT_FALSE(std::get<0>(success.Last()).empty());
    EXPECT_EQ(adapter.UserIdentifier(), engine.Service<services::GamesServicesClient>().UserIdentifier());
}

}  // namespace
}  // namespace VorquelEntity
