/*
 * Builds a small content pipeline for tests: bundles are written into a temporary folder, an HTTP
 * server offers that folder, and a DynamicAssetManager on a hub object is pointed at the server's
 * address. A suite derives from the fixture, writes its bundles into the served folder, asks the
 * loader for them and pumps engine frames until the recorded answers arrive.
 */
#pragma once

// What the catalogue suites share: a hub-like object with the asset loader, a resources folder and
// a bundle folder served over HTTP on 127.0.0.1.

#include <filesystem>
#include <string>

#include "core/catalog/CharacterDefinition.h"
#include "core/catalog/DynamicAssetManager.h"
#include "core/catalog/StageDefinition.h"
#include "platform/engine/Settings.h"
#include "platform/engine/resources/AssetBundleWriter.h"
#include "platform/engine/resources/Resources.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/ResourceTestAssets.h"
#include "testsupport/TestEngine.h"
#include "utility/EventRecorder.h"
#include "utility/StringExtensions.h"

namespace catalogtest {

namespace fs = std::filesystem;

inline engine::AssetDocument HeroDefinition(const std::string& name) {
    return {"CharacterDefinition",
            {{"characterTemplate", "Characters/" + name}, {"avatar", "Avatars/" + name}}};
}

inline engine::AssetDocument StageDefinitionDocument(const std::string& name, float left) {
    return {"StageDefinition", {{"stageTemplate", "Stages/" + name}, {"leftBoundary", left}}};
}

// Returns nothing because the ASSERT macros need a void function. A failed assertion leaves this
// helper only, and the calling test continues with its failure recorded.
inline void WriteBundle(const fs::path& file, const std::string& entry,
                        const engine::AssetDocument& document) {
    engine::AssetBundleWriter writer;
    ASSERT_TRUE(writer.Add(entry, document));
    fs::create_directories(file.parent_path());
    const utility::Status written = writer.WriteFile(file);
    ASSERT_TRUE(written) << written.Error();
}

class CatalogFixture {
public:
    CatalogFixture()
        : server(testsupport::HttpTestServer::ServeDirectory(bundles.path())),
          assets(engine.CreateGameObject("Hub").AddComponent<core::DynamicAssetManager>()),
          successes(assets.OnAssetLoadSuccess),
          errors(assets.OnAssetLoadError) {
        // The resource root and the bundle address are global settings, so they are written anew
        // for each fixture. The address is known only once the server runs.
        engine::Resources::SetRoot(resources.path());
        engine::Settings::SetString(core::DynamicAssetManager::BundleBaseSetting, server.BaseUrl());
    }
    // Clears the global root, so that a later test does not look into a temporary folder that is
    // about to go.
    ~CatalogFixture() { engine::Resources::SetRoot({}); }

    bool Pump(const std::function<bool()>& condition) { return testsupport::PumpUntil(engine, condition); }
    // Cached files are named by the SHA-256 of the address, so a test can find one without asking
    // the loader.
    fs::path CachedFileOf(const std::string& address) const {
        return assets.CacheFolder() / utility::StringExtensions::SHA256AsString(address);
    }

    // Declaration order is construction order here. The engine has to precede the loader, bundles
    // has to precede the server that serves its path, and the loader has to precede the recorders
    // that subscribe to its events. Destruction runs in reverse.
    testsupport::TestEngine engine;
    testsupport::TempDirectory resources{"fendrel-resources"};
    testsupport::TempDirectory bundles{"fendrel-bundles"};
    testsupport::HttpTestServer server;
    core::DynamicAssetManager& assets;
    utility::EventRecorder<std::int32_t, engine::AssetPtr> successes;
    utility::EventRecorder<std::int32_t, std::string> errors;
};

}  // namespace catalogtest
