/*
 * Builds a texture from its stored size, passing 0 as the fallback for either field.
 */
#include "platform/engine/Texture.h"

namespace engine {

std::shared_ptr<Texture> Texture::Decode(const Json& data, AssetReader& /*reader*/) {
    auto texture = std::make_shared<Texture>();
    texture->width = ReadField(data, "width", std::int32_t{0});
    texture->height = ReadField(data, "height", std::int32_t{0});
    return texture;
}

}  // namespace engine
