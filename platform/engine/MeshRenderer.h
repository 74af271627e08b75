#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Texture.h"
#include "platform/engine/ui/Material.h"
#include "platform/engine/ui/Vector.h"

namespace engine {

// The material of a mesh: a shader by name, named float properties, named textures each with its
// scale and offset, and the render queue (2000 draws opaque geometry, 3000 transparent). Shared
// by reference: the renderers that hold one see every change.
class MeshMaterial {
public:
    static constexpr const char* MainTextureProperty = "_MainTex";
    static constexpr int GeometryQueue = 2000;

    MeshMaterial() = default;
    explicit MeshMaterial(std::string shaderName) : properties(shaderName, shaderName) {}

    const std::string& shader() const { return properties.shader(); }
    int renderQueue = GeometryQueue;

    float GetFloat(const std::string& property) const { return properties.GetFloat(property); }
    void SetFloat(const std::string& property, float value) { properties.SetFloat(property, value); }

    // None when the property holds no texture.
    std::shared_ptr<const Texture> GetTexture(const std::string& property) const;
    void SetTexture(const std::string& property, std::shared_ptr<const Texture> texture);
    // (1, 1) and (0, 0) until set.
    Vector2 GetTextureScale(const std::string& property) const;
    void SetTextureScale(const std::string& property, Vector2 scale);
    Vector2 GetTextureOffset(const std::string& property) const;
    void SetTextureOffset(const std::string& property, Vector2 offset);

    std::shared_ptr<const Texture> mainTexture() const { return GetTexture(MainTextureProperty); }

private:
    struct TextureSlot {
        std::string property;
        std::shared_ptr<const Texture> texture;
        Vector2 scale{1, 1};
        Vector2 offset{0, 0};
    };
    const TextureSlot* Find(const std::string& property) const;
    TextureSlot& Slot(const std::string& property);

    Material properties;
    std::vector<TextureSlot> textures;
};

// Draws a mesh with its shared materials, lit by the baked lightmap of lightmapIndex (-1: none)
// through the lightmap's scale (x, y) and offset (z, w).
class MeshRenderer : public Component {
public:
    std::vector<std::shared_ptr<MeshMaterial>> sharedMaterials;
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1, 1, 0, 0};
};

}  // namespace engine
