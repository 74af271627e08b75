#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/resources/Asset.h"

namespace core {

// The localisation table as the resources folder keeps it: a text asset whose CSV text is stored
// one table row per list entry ({"lines": {"values": [...]}}), so that every change to a text is a
// one-line change to the file. The rows are joined with line feeds on loading. (The engine's
// resources read JSON asset documents only; this is the one text resource the game has.)
class LocalizationTextAsset : public engine::Asset {
public:
    static constexpr std::string_view AssetTypeName = "TextAsset";

    std::string text;

    static std::shared_ptr<LocalizationTextAsset> Decode(const engine::Json& data,
                                                         engine::AssetReader& reader);
};

}  // namespace core
