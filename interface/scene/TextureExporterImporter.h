#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Object.h"
#include "platform/engine/Texture.h"

namespace interface {

// Rebuilds a lightmapped object's materials at run time: one material of the shadow-mask shader
// per main texture, each lit by the object's lightmap with its tiling. The editor buttons read the
// values back from a baked renderer (GetMyLightMapData, SaveParameters) and toggle the render
// queue.
class TextureExporterImporter : public engine::Component {
public:
    static constexpr const char* ShaderName = "Mobile/DiffuseShadowMask";
    static constexpr const char* ShadowTextureProperty = "_ShadowTex";
    static constexpr const char* ShadowIntensityProperty = "_ShadowIntensity";
    static constexpr const char* MainTextureProperty = "_MainTex";
    static constexpr int OpaqueQueue = 2000;
    static constexpr int TransparentQueue = 3000;

    // Editor data, in the editor's order.
    std::shared_ptr<const engine::Texture> myLightMap;
    std::vector<std::shared_ptr<const engine::Texture>> mainTexture;
    int myLightMapID = 0;
    float shadowTilingX = 1;
    float shadowTilingY = 1;
    float shadowOffsetX = 0;
    float shadowOffsetY = 0;
    std::vector<float> mainTilingX;
    std::vector<float> mainTilingY;
    std::vector<float> mainOffsetX;
    std::vector<float> mainOffsetY;
    std::string path;
    std::string fileNameA = "Lightmap-";
    std::string fileNameB = "_comp_light";
    // The baked file's kind. Resource names carry no extension, so the lightmap is looked up by
    // the same name however it was stored.
    std::string extension = ".exr";
    std::shared_ptr<engine::MeshMaterial> mat;
    engine::Ref<engine::MeshRenderer> myMeshRenderer;
    float shadowIntensity = 0;
    bool renderQueue = false;

    // The resource name of the lightmap: path, fileNameA, the lightmap's number, fileNameB.
    std::string LightMapName() const;

    void SetMyLightMapData();
    void LoadParameters();
    void GetMyLightMapData();
    void SaveParameters();
    void ChangeRenderQueue();

protected:
    void Start() override;

private:
    void LoadLightMap();
};

}  // namespace interface
