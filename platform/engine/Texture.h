#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/engine/resources/Asset.h"

namespace engine {

// A texture resource as the game touches it: loaded by name, with its size. The pixels are the
// renderer's business; the stored form keeps only "width" and "height".
class Texture : public Asset {
public:
    static constexpr std::string_view AssetTypeName = "Texture";

    std::int32_t width = 0;
    std::int32_t height = 0;

    static std::shared_ptr<Texture> Decode(const Json& data, AssetReader& reader);
};

}  // namespace engine
