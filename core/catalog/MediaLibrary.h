#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/resources/Asset.h"

namespace core {

// The names of the pictures, clips, templates and materials the content may refer to: the
// editor project's asset list, which the content check holds every reference against.
class MediaLibrary : public engine::Asset {
public:
    static constexpr std::string_view AssetTypeName = "MediaLibrary";

    std::set<std::string> sprites;
    std::set<std::string> textures;
    std::set<std::string> animationClips;
    std::set<std::string> audioClips;
    std::set<std::string> materials;
    std::set<std::string> avatars;
    std::set<std::string> objectTemplates;

    static std::shared_ptr<MediaLibrary> Decode(const engine::Json& data, engine::AssetReader& reader);
};

}  // namespace core
