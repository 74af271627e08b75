#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/ui/Color.h"

namespace engine {

// A rendering material as the game touches it: a name, a shader by name and named float and
// colour properties. A value: copying one gives an element its own material.
class Material {
public:
    Material() = default;
    explicit Material(std::string name, std::string shader = {})
        : nameValue(std::move(name)), shaderValue(std::move(shader)) {}

    const std::string& name() const { return nameValue; }
    void SetName(std::string value) { nameValue = std::move(value); }
    const std::string& shader() const { return shaderValue; }
    void SetShader(std::string value) { shaderValue = std::move(value); }

    bool HasProperty(const std::string& property) const;
    float GetFloat(const std::string& property) const;  // 0 when unset
    void SetFloat(const std::string& property, float value);
    Color GetColor(const std::string& property) const;  // clear when unset
    void SetColor(const std::string& property, Color value);

    friend bool operator==(const Material&, const Material&) = default;

private:
    std::string nameValue;
    std::string shaderValue;
    std::vector<std::pair<std::string, float>> floats;
    std::vector<std::pair<std::string, Color>> colors;
};

}  // namespace engine
