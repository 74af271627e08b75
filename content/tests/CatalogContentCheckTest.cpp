/*
 * Runs the content check on resources that have no bundles beside them and shows that the verdict
 * depends on where the bundles should come from. With a web address set the check passes without
 * an error; otherwise the missing local bundles make it fail.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/catalog/CatalogContent.h"
#include "core/catalog/DynamicAssetManager.h"
#include "platform/engine/Settings.h"
#include "platform/engine/resources/Resources.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

namespace {

namespace fs = std::filesystem;

fs::path PackedContent() {
    // A build directory named in the environment takes precedence over the engine's default
    // content directory.
    if (const char* build = std::getenv("VQ_BUILD_DIR")) return fs::path(build) / "content";
    return engine::Resources::DefaultContentDirectory();
}

// The check at start, on a copy of the packed resources without the packed bundles: an
// installation that downloads its bundles has none.
class CatalogContentCheckAtStart : public ::testing::Test {
protected:
    CatalogContentCheckAtStart() {
        fs::copy(PackedContent() / "resources", content.path() / "resources", fs::copy_options::recursive);
        engine::Resources::SetRoot(content.path() / "resources");
    }
    // The root is a static setting, so it is cleared before the temporary directory goes;
    // otherwise it would go on naming a deleted folder.
    ~CatalogContentCheckAtStart() override { engine::Resources::SetRoot({}); }

    // Declared first and so destroyed last, after the engine that reads from it.
    testsupport::TempDirectory content{"fendrel-content"};
    testsupport::TestEngine engine;
    testsupport::LogCapture log{true};
};

TEST_F(CatalogContentCheckAtStart, PassesWhenTheBundlesComeFromAWebAddress) {
    engine::Settings::SetString(core::DynamicAssetManager::BundleBaseSetting, "http://127.0.0.1:9/bundles/");
    EXPECT_TRUE(content::CheckContent());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(CatalogContentCheckAtStart, StopsTheGameWhenLocalBundlesAreMissing) {
    EXPECT_FALSE(content::CheckContent());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the bundle cannot be read"));
}

}  // namespace
