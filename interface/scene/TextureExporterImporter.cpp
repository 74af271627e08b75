/*
 * Builds one material per main texture from the stored arrays and hands the list to the object's
 * mesh renderer, then applies the shadow intensity and render queue. The reverse path copies the
 * lightmap number, tilings, offsets and textures from the renderer into the same fields. Both
 * directions share those fields, and mat points to the material built last, which the parameter
 * methods read and write.
 */
#include "interface/scene/TextureExporterImporter.h"

#include <cstddef>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/resources/Resources.h"

namespace interface {

namespace {

// An entry of a per-material array, or the fallback where the array stops short.
float EntryOr(const std::vector<float>& values, std::size_t index, float fallback) {
    // With tilings {2, 4} and three textures, index 2 is past the end and yields the fallback.
    return index < values.size() ? values[index] : fallback;
}

}  // namespace

void TextureExporterImporter::Start() {
    // The materials come first: LoadParameters returns at once while mat is null.
    SetMyLightMapData();
    LoadParameters();
}

std::string TextureExporterImporter::LightMapName() const {
    // No separator is added, so path must bring its own: "Maps/" and number 3 with the default
    // name parts give "Maps/Lightmap-3_comp_light".
    return path + fileNameA + std::to_string(myLightMapID) + fileNameB;
}

void TextureExporterImporter::LoadLightMap() {
    const std::string name = LightMapName();
    // The result is stored even when nothing is found, so a failed reload leaves null rather than
    // the earlier lightmap.
    myLightMap = engine::Resources::Load<engine::Texture>(name);
    if (!myLightMap)
        engine::Log::Warning("[TextureExporterImporter] There is no lightmap named " + name + ".");
}

void TextureExporterImporter::SetMyLightMapData() {
    myMeshRenderer = gameObject().GetComponent<engine::MeshRenderer>();
    engine::MeshRenderer* renderer = myMeshRenderer.Get();
    if (!renderer) {
        engine::Log::Error("[TextureExporterImporter] The object " + gameObject().name() +
                           " has no mesh renderer.");
        return;
    }
    // The list is built aside and moved in whole, so the renderer keeps its old materials until
    // all new ones exist. With no main textures it ends up with an empty list.
    std::vector<std::shared_ptr<engine::MeshMaterial>> materials;
    materials.reserve(mainTexture.size());
    for (std::size_t i = 0; i < mainTexture.size(); ++i) {
        mat = std::make_shared<engine::MeshMaterial>(ShaderName);
        mat->SetTexture(MainTextureProperty, mainTexture[i]);
        // Loaded on demand, so a lightmap already assigned wins over the one LightMapName would
        // find. After a failed load the next texture tries again, and warns again.
        if (!myLightMap) LoadLightMap();
        mat->SetTexture(ShadowTextureProperty, myLightMap);
        mat->SetTextureScale(ShadowTextureProperty, {shadowTilingX, shadowTilingY});
        mat->SetTextureOffset(ShadowTextureProperty, {shadowOffsetX, shadowOffsetY});
        // The tiling arrays may be shorter than the texture list: the rest keep the identity.
        mat->SetTextureScale(MainTextureProperty, {EntryOr(mainTilingX, i, 1), EntryOr(mainTilingY, i, 1)});
        mat->SetTextureOffset(MainTextureProperty, {EntryOr(mainOffsetX, i, 0), EntryOr(mainOffsetY, i, 0)});
        // The list and mat share ownership, so later changes through mat reach the material the
        // renderer holds.
        materials.push_back(mat);
    }
    renderer->sharedMaterials = std::move(materials);
}

void TextureExporterImporter::LoadParameters() {
    if (!mat) return;
    mat->SetFloat(ShadowIntensityProperty, shadowIntensity);
    mat->renderQueue = renderQueue ? TransparentQueue : OpaqueQueue;
}

void TextureExporterImporter::GetMyLightMapData() {
    myMeshRenderer = gameObject().GetComponent<engine::MeshRenderer>();
    const engine::MeshRenderer* renderer = myMeshRenderer.Get();
    if (!renderer) return;
    // An index of -1 keeps the stored number, while the tiling and offset below are still taken
    // over.
    if (renderer->lightmapIndex != -1) myLightMapID = renderer->lightmapIndex;
    // The vector packs the scale in x and y and the offset in z and w.
    shadowTilingX = renderer->lightmapScaleOffset.x;
    shadowTilingY = renderer->lightmapScaleOffset.y;
    shadowOffsetX = renderer->lightmapScaleOffset.z;
    shadowOffsetY = renderer->lightmapScaleOffset.w;
    // Called without the null test used when building, so the map for the number just read
    // replaces the one held before.
    LoadLightMap();
    const std::size_t count = renderer->sharedMaterials.size();
    // Sizing every array to the material count with identity values means an empty material slot
    // keeps a null texture, tiling 1 and offset 0.
    mainTexture.assign(count, nullptr);
    mainTilingX.assign(count, 1);
    mainTilingY.assign(count, 1);
    mainOffsetX.assign(count, 0);
    mainOffsetY.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const engine::MeshMaterial* material = renderer->sharedMaterials[i].get();
        if (!material) continue;
        mainTexture[i] = material->mainTexture();
        const engine::Vector2 scale = material->GetTextureScale(MainTextureProperty);
        const engine::Vector2 offset = material->GetTextureOffset(MainTextureProperty);
        mainTilingX[i] = scale.x;
        mainTilingY[i] = scale.y;
        mainOffsetX[i] = offset.x;
        mainOffsetY[i] = offset.y;
    }
}

void TextureExporterImporter::SaveParameters() {
    if (mat) shadowIntensity = mat->GetFloat(ShadowIntensityProperty);
}

void TextureExporterImporter::ChangeRenderQueue() {
    renderQueue = !renderQueue;
    // The material flips from its own current queue, not from the flag: 3000 becomes 2000, and any
    // other value becomes 3000.
    if (mat) mat->renderQueue = mat->renderQueue == TransparentQueue ? OpaqueQueue : TransparentQueue;
}

}  // namespace interface
