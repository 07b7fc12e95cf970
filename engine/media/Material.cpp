/*
 * Keeps named material values in lists searched from the front, with a registry of shaders by name
 * supplying defaults. A read tries the material's own value, then its shader's default, then a
 * fixed fallback; a write changes the material and not the shader. Texture picture, offset and
 * scale share one slot, so changing one part first fills in the others. Loading from JSON looks
 * shaders up by name, so they must be registered before the materials that use them are loaded.
 */
#include "engine/media/Material.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/media/Texture.h"

namespace engine {

const MaterialValue* PropertySet::Find(std::string_view name) const {
    for (const auto& [key, value] : m_values)
        if (key == name) return &value;
    return nullptr;
}

// `initial` counts only when the name is new; an existing value is returned as it stands, whatever
// type it holds.
MaterialValue& PropertySet::Slot(std::string_view name, const MaterialValue& initial) {
    for (auto& [key, value] : m_values)
        if (key == name) return value;
    m_values.emplace_back(std::string(name), initial);
    return m_values.back().second;
}

// ---- shaders ----

namespace {
// Created on the first call, so registering does not depend on static initialisation order;
// std::less<> lets a string_view be looked up without building a string.
std::map<std::string, Asset<Shader>, std::less<>>& Shaders() {
    static std::map<std::string, Asset<Shader>, std::less<>> shaders;
    return shaders;
}

// A value of another type reads like a missing one: a colour asked for as a float gives the
// fallback, not an error.
template <class T>
T Read(const MaterialValue* value, T fallback) {
    if (value)
        if (auto* v = std::get_if<T>(value)) return *v;
    return fallback;
}
}  // namespace

Asset<Shader> Shader::Lookup(std::string_view name) {
    auto& shaders = Shaders();
    auto it = shaders.find(name);
    return it != shaders.end() && it->second ? it->second : Asset<Shader>();
}

Asset<Shader> Shader::Find(std::string_view name) {
    if (auto shader = Lookup(name)) return shader;
    Log::Warning("Shader.Find: no shader named '" + std::string(name) + "'");
    return {};
}

Asset<Shader> Shader::Register(std::string name, int renderQueue, PropertySet defaults) {
    auto shader = MakeAsset<Shader>();
    shader->name = name;
    shader->renderQueue = renderQueue;
    shader->defaults = std::move(defaults);
    // Registering a name again replaces the entry; materials holding the earlier shader keep it,
    // since they store the asset and not the name.
    Shaders()[std::move(name)] = shader;
    return shader;
}

void Shader::ClearRegistry() {
    Shaders().clear();
}

// ---- property blocks ----

void MaterialPropertyBlock::SetTexture(std::string_view name, Asset<Texture> texture) {
    // Writes a whole new slot, so an offset or scale stored under this name is not kept, unlike in
    // Material::SetTexture.
    m_values.Set(name, TextureSlot{std::move(texture)});
}
float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    return Read(m_values.Find(name), 0.0f);
}
Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    return Read(m_values.Find(name), Color::clear());
}
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    return Read(m_values.Find(name), Vector4());
}
Asset<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const {
    return Read(m_values.Find(name), TextureSlot{}).texture;
}

// ---- materials ----

Material::Material(Asset<Shader> shader_) : shader(std::move(shader_)) {}

// The base is built afresh rather than copied, so the copy does not take over the other's
// AssetObject state.
Material::Material(const Material& other)
    : AssetObject(),
      name(other.name),
      shader(other.shader),
      m_renderQueue(other.m_renderQueue),
      m_values(other.m_values),
      m_keywords(other.m_keywords) {}

Material& Material::operator=(const Material& other) {
    name = other.name;
    shader = other.shader;
    m_renderQueue = other.m_renderQueue;
    m_values = other.m_values;
    m_keywords = other.m_keywords;
    return *this;
}

int Material::renderQueue() const {
    // Negative means no queue of its own. With -1 here and 3000 on the shader the result is 3000;
    // without a shader it is 2000, which the drawing sort also uses for a renderer with no
    // material.
    if (m_renderQueue >= 0) return m_renderQueue;
    return shader ? shader->renderQueue : 2000;
}

// An own value hides the shader's default even when its type differs: a float stored over a
// default colour makes GetColor return clear, not that default.
const MaterialValue* Material::Resolve(std::string_view name) const {
    if (auto* own = m_values.Find(name)) return own;
    return shader ? shader->defaults.Find(name) : nullptr;
}

void Material::SetFloat(std::string_view n, float value) {
    m_values.Set(n, value);
}
void Material::SetColor(std::string_view n, Color value) {
    m_values.Set(n, value);
}
void Material::SetVector(std::string_view n, Vector4 value) {
    m_values.Set(n, value);
}
void Material::SetTexture(std::string_view n, Asset<Texture> texture) {
    TextureSlotOf(n).texture = std::move(texture);
}
void Material::SetTextureOffset(std::string_view n, Vector2 offset) {
    TextureSlotOf(n).offset = offset;
}
void Material::SetTextureScale(std::string_view n, Vector2 scale) {
    TextureSlotOf(n).scale = scale;
}

float Material::GetFloat(std::string_view n) const {
    return Read(Resolve(n), 0.0f);
}
int Material::GetInt(std::string_view n) const {
    return SaturateToInt(GetFloat(n));
}
Color Material::GetColor(std::string_view n) const {
    return Read(Resolve(n), Color::clear());
}
Vector4 Material::GetVector(std::string_view n) const {
    return Read(Resolve(n), Vector4());
}
Asset<Texture> Material::GetTexture(std::string_view n) const {
    auto* slot = FindTextureSlot(n);
    return slot ? slot->texture : Asset<Texture>();
}
Vector2 Material::GetTextureOffset(std::string_view n) const {
    auto* slot = FindTextureSlot(n);
    return slot ? slot->offset : Vector2(0, 0);
}
Vector2 Material::GetTextureScale(std::string_view n) const {
    auto* slot = FindTextureSlot(n);
    return slot ? slot->scale : Vector2(1, 1);
}

bool Material::HasProperty(std::string_view n) const {
    return Resolve(n) != nullptr;
}

// Name, shader and render queue stay, so properties absent from the copied set resolve through
// this material's own shader.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    m_values = other.m_values;
    m_keywords = other.m_keywords;
}

const TextureSlot* Material::FindTextureSlot(std::string_view n) const {
    const MaterialValue* value = Resolve(n);
    return value ? std::get_if<TextureSlot>(value) : nullptr;
}

TextureSlot& Material::TextureSlotOf(std::string_view n) {
    // A slot first written here starts from the shader's default for it.
    const TextureSlot* inherited = FindTextureSlot(n);
    // With a default scale of (2, 2), setting only the texture stores an own slot that keeps that
    // scale; starting from an empty slot would lose it. The default is copied, not edited, as
    // other materials may share the shader.
    MaterialValue& value = m_values.Slot(n, inherited ? *inherited : TextureSlot{});
    // Applies when the name already held an own float, colour or vector: the texture write
    // replaces it, so std::get below cannot throw.
    if (!std::holds_alternative<TextureSlot>(value)) value = TextureSlot{};
    return std::get<TextureSlot>(value);
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) m_keywords.emplace_back(keyword);
}
void Material::DisableKeyword(std::string_view keyword) {
    std::erase_if(m_keywords, [&](const std::string& k) { return k == keyword; });
}
bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(m_keywords.begin(), m_keywords.end(), keyword) != m_keywords.end();
}

// ---- files ----

namespace {
// Three numbers give an opaque colour. A wrong shape returns nothing, but a non-number inside the
// array throws, which FromJson catches.
std::optional<Color> ReadColor(const nlohmann::json& value) {
    if (value.is_string()) return Color::FromHex(value.get<std::string>());
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        Color c(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), 1);
        if (value.size() == 4) c.a = value[3].get<float>();
        return c;
    }
    return std::nullopt;
}
// A missing or wrongly sized value quietly gives the fallback, so it does not refuse the material
// the way a badly shaped colour does.
Vector2 ReadVector2(const nlohmann::json& value, Vector2 fallback) {
    if (!value.is_array() || value.size() != 2) return fallback;
    return {value[0].get<float>(), value[1].get<float>()};
}
}  // namespace

std::optional<Material> Material::FromJson(std::string_view text, std::string_view fallbackName,
                                           const TextureLoader& loadTexture) {
    using nlohmann::json;
    std::string label(fallbackName);
    auto fail = [&](const std::string& why) -> std::optional<Material> {
        Log::Error("Material '" + label + "': " + why);
        return std::nullopt;
    };
    json doc = jsontext::Parse(text);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    if (!jsontext::HasFormat(doc, "mat1")) return fail("unknown format (expected \"mat1\")");
    Material material;
    try {
        material.name = doc.value("name", label);
        label = material.name;
        // An unknown shader only warns: the material still loads, with none set.
        if (doc.contains("shader")) material.shader = Shader::Find(doc.at("shader").get<std::string>());
        if (const auto queue = doc.find("renderQueue"); queue != doc.end()) {
            const auto number = jsontext::Int(*queue);
            if (!number) return fail("renderQueue " + jsontext::Excerpt(*queue) + " is not a whole number");
            // A negative number here acts as unset, so the shader's queue applies.
            material.m_renderQueue = *number;
        }
        // Held in a local because items() only refers to the object; looping over the items of a
        // temporary would leave that reference dangling.
        const json floats = doc.value("floats", json::object());
        for (const auto& [key, value] : floats.items()) material.SetFloat(key, value.get<float>());
        const json colors = doc.value("colors", json::object());
        for (const auto& [key, value] : colors.items()) {
            auto color = ReadColor(value);
            if (!color) return fail("colour '" + key + "' is not [r, g, b, a] or \"#RRGGBBAA\"");
            material.SetColor(key, *color);
        }
        const json vectors = doc.value("vectors", json::object());
        for (const auto& [key, value] : vectors.items()) {
            if (!value.is_array() || value.size() != 4)
                return fail("vector '" + key + "' is not [x, y, z, w]");
            material.SetVector(key, {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                                     value[3].get<float>()});
        }
        const json textures = doc.value("textures", json::object());
        for (const auto& [key, value] : textures.items()) {
            TextureSlot slot;
            std::string path =
                value.is_string() ? value.get<std::string>() : value.value("texture", std::string());
            bool inBundle = value.is_object() && value.value("bundle", false);
            if (!path.empty() && loadTexture) slot.texture = loadTexture(path, inBundle);
            if (value.is_object()) {
                slot.offset = ReadVector2(value.value("offset", json()), {0, 0});
                slot.scale = ReadVector2(value.value("scale", json()), {1, 1});
            }
            // Stored whole rather than through SetTexture, so an object that lists no scale gets
            // (1, 1) even where the shader's default differs.
            material.m_values.Set(key, slot);
        }
        for (const auto& keyword : doc.value("keywords", json::array()))
            material.EnableKeyword(keyword.get<std::string>());
    } catch (const json::exception& error) {
        // Reached when a conversion above throws, such as text among the floats; the half-filled
        // material is dropped.
        return fail(std::string("malformed material: ") + error.what());
    }
    return material;
}

}  // namespace engine
