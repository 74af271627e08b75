/*
 * Runs a lightmap component on a mesh renderer through the test engine and checks the materials it
 * leaves on that renderer. A lightmap asset is written to a temporary resources folder and the
 * component is added to an inactive object, so a test can fill in its fields first. Activating the
 * object and stepping one frame then makes the component load the lightmap by name and build its
 * materials. Other tests go the opposite way, reading settings back from the renderer or from the
 * built material into the component.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "interface/scene/TextureExporterImporter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/resources/Resources.h"
#include "testsupport/LogCapture.h"
#include "testsupport/ResourceTestAssets.h"
#include "testsupport/TestEngine.h"

namespace {

using interface::TextureExporterImporter;

// Sets the width alone. Tests recognise these textures by pointer, and the widths used here (32,
// 64, 128) differ from the 512 of the lightmap file, so the two kinds can't be confused.
std::shared_ptr<const engine::Texture> TextureOf(int width) {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = width;
    return texture;
}

// A lightmapped object whose lightmaps sit in a resources folder of the test's own.
class LightmappedObject : public testing::Test {
protected:
    // The asset has to be on disk and the root set before a component starts, because the start
    // looks the lightmap up. The file name has to match the one the component composes: path
    // "Lightmaps/" and ID 3 give "Lightmaps/Lightmap-3_comp_light".
    LightmappedObject() {
        const std::filesystem::path resources = folder.path() / "resources";
        testsupport::WriteText(resources / "Lightmaps" / "Lightmap-3_comp_light.json",
                               R"({"type": "Texture", "data": {"width": 512, "height": 256}})");
        engine::Resources::SetRoot(resources);
        object = &engine.CreateGameObject("Ground");
        renderer = &object->AddComponent<engine::MeshRenderer>();
    }
    // The root is static state that would outlast the test. This body runs before the members are
    // destroyed, so the root is cleared while the folder still exists.
    ~LightmappedObject() override { engine::Resources::SetRoot({}); }

    // The component as the editor leaves it before the object starts.
    TextureExporterImporter& Add() {
        // Keeps the component from starting when it is added. A test can change fields until it
        // calls SetActive(true) and steps a frame.
        object->SetActive(false);
        auto& importer = object->AddComponent<TextureExporterImporter>();
        importer.path = "Lightmaps/";
        importer.myLightMapID = 3;
        importer.shadowTilingX = 0.5f;
        importer.shadowTilingY = 0.25f;
        importer.shadowOffsetX = 0.1f;
        importer.shadowOffsetY = 0.2f;
        importer.shadowIntensity = 0.7f;
        return importer;
    }

    // Members are destroyed in reverse order, so the log capture, declared first, outlives the
    // engine and the folder.
    testsupport::LogCapture log{true};
    testsupport::TempDirectory folder{"fendrel-lightmaps"};
    testsupport::TestEngine engine;
    engine::GameObject* object = nullptr;
    engine::MeshRenderer* renderer = nullptr;
};

TEST_F(LightmappedObject, StartBuildsOneShadowMaskMaterialPerMainTexture) {
    TextureExporterImporter& importer = Add();
    importer.mainTexture = {TextureOf(64), TextureOf(128)};
    importer.mainTilingX = {2, 3};
    importer.mainTilingY = {4, 5};
    importer.mainOffsetX = {0.5f, 0.6f};
    importer.mainOffsetY = {0.7f, 0.8f};
    importer.renderQueue = true;
    object->SetActive(true);
    engine.Step(1.0f / 60.0f);

    // An assertion that stops the test, since the loop below indexes the list.
    ASSERT_EQ(renderer->sharedMaterials.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const engine::MeshMaterial& material = *renderer->sharedMaterials[i];
        EXPECT_EQ(material.shader(), "Mobile/DiffuseShadowMask");
        EXPECT_EQ(material.mainTexture(), importer.mainTexture[i]);
        ASSERT_NE(material.GetTexture("_ShadowTex"), nullptr);
        EXPECT_EQ(material.GetTexture("_ShadowTex")->width, 512);
        // The shadow tiling and offset are single values shared by both materials, while the main
        // ones are picked by index: material 1 gets scale (3, 5) and offset (0.6, 0.8).
        EXPECT_EQ(material.GetTextureScale("_ShadowTex"), (engine::Vector2{0.5f, 0.25f}));
        EXPECT_EQ(material.GetTextureOffset("_ShadowTex"), (engine::Vector2{0.1f, 0.2f}));
        EXPECT_EQ(material.GetTextureScale("_MainTex"),
                  (engine::Vector2{importer.mainTilingX[i], importer.mainTilingY[i]}));
        EXPECT_EQ(material.GetTextureOffset("_MainTex"),
                  (engine::Vector2{importer.mainOffsetX[i], importer.mainOffsetY[i]}));
    }
    // The parameters go to the last material only.
    EXPECT_EQ(importer.mat, renderer->sharedMaterials.back());
    EXPECT_FLOAT_EQ(importer.mat->GetFloat("_ShadowIntensity"), 0.7f);
    EXPECT_EQ(importer.mat->renderQueue, 3000);
    // Only the last material moves to 3000; the first stays at 2000 although renderQueue is set.
    EXPECT_EQ(renderer->sharedMaterials.front()->renderQueue, 2000);
}

TEST_F(LightmappedObject, TilingArraysShorterThanTheTexturesLeaveTheRestUntiled) {
    TextureExporterImporter& importer = Add();
    // Three textures but one tiling entry and no offsets. Material 0 gets (2, 2); material 2 is
    // past the end of the arrays and keeps scale (1, 1) and offset (0, 0).
    importer.mainTexture = {TextureOf(64), TextureOf(64), TextureOf(64)};
    importer.mainTilingX = {2};
    importer.mainTilingY = {2};
    object->SetActive(true);
    engine.Step(1.0f / 60.0f);
    ASSERT_EQ(renderer->sharedMaterials.size(), 3u);
    EXPECT_EQ(renderer->sharedMaterials[0]->GetTextureScale("_MainTex"), (engine::Vector2{2, 2}));
    EXPECT_EQ(renderer->sharedMaterials[2]->GetTextureScale("_MainTex"), (engine::Vector2{1, 1}));
    EXPECT_EQ(renderer->sharedMaterials[2]->GetTextureOffset("_MainTex"), (engine::Vector2{0, 0}));
}

TEST_F(LightmappedObject, TheLightmapReadBackFromTheRendererLoadsUnderTheSameNameAsAtStart) {
    auto baked = std::make_shared<engine::MeshMaterial>("Standard");
    baked->SetTexture("_MainTex", TextureOf(32));
    baked->SetTextureScale("_MainTex", {3, 3});
    baked->SetTextureOffset("_MainTex", {0.25f, 0.5f});
    renderer->sharedMaterials = {baked};
    renderer->lightmapIndex = 3;
    // The first two numbers are the tiling and the last two the offset, so 0.375 has to arrive in
    // shadowOffsetY.
    renderer->lightmapScaleOffset = {0.5f, 0.5f, 0.125f, 0.375f};

    TextureExporterImporter& importer = Add();
    // Overwrites the 3 set by Add(), so the 3 expected below can only come from the renderer's
    // lightmapIndex. The object is still inactive, so the read-back works without a start.
    importer.myLightMapID = 0;
    importer.GetMyLightMapData();
    EXPECT_EQ(importer.myLightMapID, 3);
    EXPECT_FLOAT_EQ(importer.shadowOffsetY, 0.375f);
    ASSERT_NE(importer.myLightMap, nullptr);
    ASSERT_EQ(importer.mainTexture.size(), 1u);
    EXPECT_EQ(importer.mainTilingX, std::vector<float>{3});
    EXPECT_EQ(importer.mainOffsetY, std::vector<float>{0.5f});

    // A fresh start looks the lightmap up itself, by the same name.
    importer.myLightMap = nullptr;
    object->SetActive(true);
    engine.Step(1.0f / 60.0f);
    // The pointer was cleared above, so a lightmap here was loaded by the start itself.
    ASSERT_NE(importer.myLightMap, nullptr);
    EXPECT_EQ(importer.myLightMap->width, 512);
    EXPECT_FALSE(log.Contains("no lightmap"));
}

TEST_F(LightmappedObject, AMissingLightmapIsReportedAndTheMaterialsStillMade) {
    TextureExporterImporter& importer = Add();
    // The fixture writes a file for ID 3 only, so the lookup for 9 finds nothing. The warning has
    // to carry the full resource name, and the material is built with no shadow texture.
    importer.myLightMapID = 9;
    importer.mainTexture = {TextureOf(64)};
    object->SetActive(true);
    engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Lightmaps/Lightmap-9_comp_light"));
    ASSERT_EQ(renderer->sharedMaterials.size(), 1u);
    EXPECT_EQ(renderer->sharedMaterials[0]->GetTexture("_ShadowTex"), nullptr);
}

TEST_F(LightmappedObject, TheEditorButtonsToggleTheQueueAndReadTheIntensityBack) {
    TextureExporterImporter& importer = Add();
    importer.mainTexture = {TextureOf(64)};
    object->SetActive(true);
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(importer.mat->renderQueue, 2000);
    // Flips the flag and applies it to the existing material at once, with no frame in between:
    // 2000, then 3000, then 2000 again.
    importer.ChangeRenderQueue();
    EXPECT_TRUE(importer.renderQueue);
    EXPECT_EQ(importer.mat->renderQueue, 3000);
    importer.ChangeRenderQueue();
    EXPECT_EQ(importer.mat->renderQueue, 2000);
    // Changed on the material, not on the component. SaveParameters copies it the other way,
    // replacing the 0.7 from Add() with 0.25.
    importer.mat->SetFloat("_ShadowIntensity", 0.25f);
    importer.SaveParameters();
    EXPECT_FLOAT_EQ(importer.shadowIntensity, 0.25f);
}

}  // namespace
