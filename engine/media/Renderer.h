#pragma once
// Renderers: what draws a mesh (or a 3-D text) with a material. Renderers
// sharing a material show every edit of it; material() gives one renderer
// its own copy, made once, named "<name> (Instance)". Per-renderer overrides
// that leave the shared material alone go through a property block.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ray.h"
#include "engine/core/SwitchedList.h"
#include "engine/media/Material.h"
#include "engine/media/Mesh.h"

namespace engine {

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    // The renderers that are on, in making order (SwitchedList): what a
    // render step walks.
    static const std::vector<Renderer*>& AllOn() { return OnList::Items(); }

    Asset<Material> sharedMaterial;
    int sortingOrder = 0;

    // The renderer's own material: a copy of the shared one made on first
    // use, which then is the renderer's shared material. None without one.
    Asset<Material> material();

    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = m_block; }
    bool HasPropertyBlock() const { return !m_block.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return m_block; }

    // Seen by an enabled camera in the last render step.
    bool isVisible() const;
    // World-space box of what it draws.
    virtual Bounds bounds() const;

    // A device's world matrix for this renderer (16 floats, as the device
    // lays them out) and the transform reading it was worked out at: the
    // device keeps it while the transform chain reads the same.
    struct DeviceMatrix {
        std::array<float, 16> values{};
        std::uint64_t reading = 0;
        bool kept = false;
    };
    DeviceMatrix& deviceMatrix() const { return m_deviceMatrix; }

protected:
    Renderer();

private:
    friend struct RenderStep;
    SwitchedPlace m_onPlace;
    using OnList = SwitchedList<Renderer, &Renderer::m_onPlace>;
    MaterialPropertyBlock m_block;
    Asset<Material> m_instance;
    int m_visibleFrame = -1;
    mutable DeviceMatrix m_deviceMatrix;
};

class MeshFilter : public Component {
public:
    Asset<Mesh> sharedMesh;
    Asset<Mesh> mesh() const { return sharedMesh; }
    void setMesh(Asset<Mesh> m) { sharedMesh = std::move(m); }
};

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
    // The MeshFilter on its object, looked up again only when the object's
    // components change; none without one.
    const MeshFilter* filter() const;

private:
    // The last answers, kept while they still hold: the filter while the
    // object's components are the same, the world box while the mesh's box
    // and every transform up the chain are unchanged (the box is worked out
    // from those alone, so a kept one is the one that would be worked out).
    mutable const MeshFilter* m_filter = nullptr;
    mutable std::uint32_t m_filterVersion = ~0u;
    mutable Bounds m_localBox, m_worldBox;
    mutable std::uint64_t m_boxStamp = 0;
    mutable bool m_boxKept = false;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextAlignment { Left, Center, Right };

// 3-D text drawn by the MeshRenderer on its object.
class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::white();
    float characterSize = 1;
    int fontSize = 0;  // 0: the font's own size
    float lineSpacing = 1;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
};

}  // namespace engine
