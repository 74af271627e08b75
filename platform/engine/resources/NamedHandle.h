#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Json.h"

namespace engine {

// A clip, avatar or template that the content names but this build does not play or build from a
// file: the name is the whole handle. An empty name is the editor's "none". (Pictures and materials
// are the user interface's Sprite, Texture2D and Material, made from their names.)
template <class Kind>
class NamedHandle {
public:
    NamedHandle() = default;
    explicit NamedHandle(std::string name) : handleName(std::move(name)) {}

    const std::string& Name() const { return handleName; }
    bool IsSet() const { return !handleName.empty(); }
    explicit operator bool() const { return IsSet(); }

    friend bool operator==(const NamedHandle&, const NamedHandle&) = default;

    // A JSON string, or null / a missing field for none.
    static NamedHandle Read(const Json& object, std::string_view key) {
        return NamedHandle(ReadField(object, key, std::string()));
    }

private:
    std::string handleName;
};

struct AnimationClipKind;
struct AudioClipKind;
struct AvatarKind;
struct ObjectTemplateKind;

using AnimationClip = NamedHandle<AnimationClipKind>;
using AudioClip = NamedHandle<AudioClipKind>;
using Avatar = NamedHandle<AvatarKind>;
// An object template of the TemplateRegistry, by name.
using ObjectTemplate = NamedHandle<ObjectTemplateKind>;

}  // namespace engine
