#pragma once
// A material's normal shader and its alternate, fixed when the pair is made.
// Two pairs are equal when they hold the same two shaders (none equals
// none); every pair prints as its type's name.

#include <string>

#include "engine/core/Asset.h"
#include "engine/media/Material.h"

namespace game {

class ShaderPair {
public:
    ShaderPair() = default;
    ShaderPair(engine::Asset<engine::Shader> normalShader, engine::Asset<engine::Shader> alternateShader)
        : m_normal(std::move(normalShader)), m_alternate(std::move(alternateShader)) {}

    const engine::Asset<engine::Shader>& Normal() const { return m_normal; }
    const engine::Asset<engine::Shader>& Alternate() const { return m_alternate; }
    const engine::Asset<engine::Shader>& Get(bool usingAlternate) const {
        return usingAlternate ? m_alternate : m_normal;
    }

    bool operator==(const ShaderPair& other) const {
        return m_normal == other.m_normal && m_alternate == other.m_alternate;
    }
    std::string ToString() const { return "ShaderPair"; }

private:
    engine::Asset<engine::Shader> m_normal;
    engine::Asset<engine::Shader> m_alternate;
};

}  // namespace game
