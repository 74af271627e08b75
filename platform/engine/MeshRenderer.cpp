/*
 * Keeps a material's textures, scales and offsets in a list searched by exact property name.
 * Getters look without adding and fall back to defaults, while setters go through Slot, which adds
 * the property on first use.
 */
#include "platform/engine/MeshRenderer.h"

#include <algorithm>
#include <utility>

namespace engine {

// The pointer goes stale once Slot adds a property, since the vector may then move its elements.
const MeshMaterial::TextureSlot* MeshMaterial::Find(const std::string& property) const {
    const auto found = std::find_if(textures.begin(), textures.end(),
                                    [&](const TextureSlot& slot) { return slot.property == property; });
    return found == textures.end() ? nullptr : &*found;
}

MeshMaterial::TextureSlot& MeshMaterial::Slot(const std::string& property) {
    for (TextureSlot& slot : textures)
        if (slot.property == property) return slot;
    // Setting a scale of (2, 2) first creates the slot with no texture; a later SetTexture finds
    // that slot and keeps the scale.
    textures.push_back({property, nullptr, {1, 1}, {0, 0}});
    return textures.back();
}

std::shared_ptr<const Texture> MeshMaterial::GetTexture(const std::string& property) const {
    const TextureSlot* slot = Find(property);
    return slot ? slot->texture : nullptr;
}

void MeshMaterial::SetTexture(const std::string& property, std::shared_ptr<const Texture> texture) {
    Slot(property).texture = std::move(texture);
}

Vector2 MeshMaterial::GetTextureScale(const std::string& property) const {
    const TextureSlot* slot = Find(property);
    return slot ? slot->scale : Vector2{1, 1};
}

void MeshMaterial::SetTextureScale(const std::string& property, Vector2 scale) {
    Slot(property).scale = scale;
}

Vector2 MeshMaterial::GetTextureOffset(const std::string& property) const {
    const TextureSlot* slot = Find(property);
    return slot ? slot->offset : Vector2{0, 0};
}

void MeshMaterial::SetTextureOffset(const std::string& property, Vector2 offset) {
    Slot(property).offset = offset;
}

}  // namespace engine
