#pragma once
// Shaders, materials and property blocks: the rendering data that the
// desktop backend draws with and tests inspect.
//
// A material holds any named property. One never set reads the shader's
// declared default, else 0, transparent black, none, offset (0, 0) or
// scale (1, 1). `color` is "_Color" and `mainTexture` is "_MainTex". A
// material shared by several renderers shows its edits on all of them;
// Renderer::material() makes a renderer its own copy.
//
// Material files (".mat.json"):
//   { "format": "mat1", "name": "General", "shader": "Unlit/Texture", "renderQueue": -1,
//     "floats": { "_Ammount": 0 }, "colors": { "_Color": [1, 1, 1, 1] or "#RRGGBBAA" },
//     "textures": { "_MainTex": { "texture": "Textures/General", "offset": [0, 0], "scale": [1, 1] } },
//     "keywords": ["FOG_ON"] }

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Vector.h"

namespace engine {

class Texture;

// A named property value: float, colour, vector or texture slot.
struct TextureSlot {
    Asset<Texture> texture;
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
};
using MaterialValue = std::variant<float, Color, Vector4, TextureSlot>;

// Named values in the order they were first set.
class PropertySet {
public:
    const MaterialValue* Find(std::string_view name) const;
    MaterialValue& Slot(std::string_view name, const MaterialValue& initial);
    void Set(std::string_view name, const MaterialValue& value) { Slot(name, value) = value; }
    bool empty() const { return m_values.empty(); }
    void Clear() { m_values.clear(); }
    const std::vector<std::pair<std::string, MaterialValue>>& values() const { return m_values; }

private:
    std::vector<std::pair<std::string, MaterialValue>> m_values;
};

class Shader : public AssetObject {
public:
    std::string name;
    int renderQueue = 2000;
    PropertySet defaults;  // the properties the program declares, with their defaults

    // The shader registered under the name; none and one warning when there is none.
    static Asset<Shader> Find(std::string_view name);
    // The same without the warning: none when nothing is registered there.
    static Asset<Shader> Lookup(std::string_view name);
    // Registers (or replaces) a shader; the desktop backend adds the program.
    static Asset<Shader> Register(std::string name, int renderQueue, PropertySet defaults = {});
    static void ClearRegistry();
};

// Per-renderer overrides drawn on top of the shared material.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { m_values.Set(name, value); }
    void SetColor(std::string_view name, Color value) { m_values.Set(name, value); }
    void SetVector(std::string_view name, Vector4 value) { m_values.Set(name, value); }
    void SetTexture(std::string_view name, Asset<Texture> texture);
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Asset<Texture> GetTexture(std::string_view name) const;
    bool isEmpty() const { return m_values.empty(); }
    void Clear() { m_values.Clear(); }
    const PropertySet& values() const { return m_values; }

private:
    PropertySet m_values;
};

class Material : public AssetObject {
public:
    static constexpr const char* kResourceKind = "Material";

    explicit Material(Asset<Shader> shader = {});
    Material(const Material& other);
    Material& operator=(const Material& other);

    std::string name;
    Asset<Shader> shader;
    // -1: the shader's queue.
    int renderQueue() const;
    void setRenderQueue(int queue) { m_renderQueue = queue; }

    Color color() const { return GetColor("_Color"); }
    void setColor(Color c) { SetColor("_Color", c); }
    Asset<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void setMainTexture(Asset<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void setMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }

    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vector4 value);
    void SetTexture(std::string_view name, Asset<Texture> texture);
    void SetTextureOffset(std::string_view name, Vector2 offset);
    void SetTextureScale(std::string_view name, Vector2 scale);
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Asset<Texture> GetTexture(std::string_view name) const;
    Vector2 GetTextureOffset(std::string_view name) const;
    Vector2 GetTextureScale(std::string_view name) const;
    // Set on the material or declared by its shader.
    bool HasProperty(std::string_view name) const;
    void CopyPropertiesFromMaterial(const Material& other);

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& keywords() const { return m_keywords; }

    const PropertySet& values() const { return m_values; }
    // What the property reads (own value, else the shader's default), or null.
    const MaterialValue* Resolve(std::string_view name) const;

    // Reads a material file; textures load through `loadTexture` (none when
    // it is empty or finds nothing), told whether the file asked for the
    // texture inside its own bundle ("bundle": true). A malformed file gives
    // none and one error.
    using TextureLoader = std::function<Asset<Texture>(std::string_view path, bool inBundle)>;
    static std::optional<Material> FromJson(std::string_view text, std::string_view name,
                                            const TextureLoader& loadTexture = {});

private:
    TextureSlot& TextureSlotOf(std::string_view name);
    const TextureSlot* FindTextureSlot(std::string_view name) const;

    int m_renderQueue = -1;
    PropertySet m_values;
    std::vector<std::string> m_keywords;
};

}  // namespace engine
