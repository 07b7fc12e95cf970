/*
 * Lists renderers while they are on, hands out private materials, and works out world boxes and
 * linear fog. MeshRenderer keeps its filter and its box between calls and checks each against a
 * version or reading when asked, so nothing has to notify it of a change.
 */
#include "engine/media/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Collider.h"
#include "engine/media/Graphics.h"
#include "engine/media/MediaComponents.h"
#include "engine/media/RenderSettings.h"

namespace engine {

Renderer::Renderer() {
    OnList::Made(this);
    ListenToSwitches([](Behaviour& b, bool on) { OnList::Switch(static_cast<Renderer*>(&b), on); });
    RegisterMediaComponents();
}
Renderer::~Renderer() {
    OnList::Gone(this);
}

Asset<Material> Renderer::material() {
    // The copy is reused only while it is still the shared material; after another one is
    // assigned, the next call copies that.
    if (m_instance && sharedMaterial == m_instance) return m_instance;
    if (!sharedMaterial) return {};
    auto copy = MakeAsset<Material>(*sharedMaterial);
    copy->name = sharedMaterial->name + " (Instance)";
    m_instance = copy;
    sharedMaterial = copy;
    return copy;
}

bool Renderer::isVisible() const {
    // The first test keeps the unset value -1 from matching a frame.
    if (m_visibleFrame >= 0 && m_visibleFrame == Graphics::lastRenderFrame()) return true;
    return detail::SeenInLastRender(*this);
}

Bounds Renderer::bounds() const {
    return Bounds(transform()->position(), {0, 0, 0});
}

namespace {
bool SameFloats(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
}  // namespace

const MeshFilter* MeshRenderer::filter() const {
    const GameObject* owner = gameObject().get();
    if (!owner) return nullptr;
    // A missing filter is remembered as well, until the object's components change.
    if (m_filterVersion != owner->componentsVersion()) {
        m_filter = owner->GetComponent<MeshFilter>().get();
        m_filterVersion = owner->componentsVersion();
    }
    return m_filter;
}

Bounds MeshRenderer::bounds() const {
    const GameObject* owner = gameObject().get();
    if (!owner) return Renderer::bounds();
    const MeshFilter* meshFilter = filter();
    const Mesh* mesh = meshFilter ? meshFilter->sharedMesh.get() : nullptr;
    if (!mesh) return Renderer::bounds();
    const Bounds& local = mesh->bounds();
    const Transform& t = *owner->transform();
    // The mesh box is compared by value, so both another mesh and an edited one are noticed when
    // their box differs.
    if (m_boxKept && SameFloats(local.center, m_localBox.center) &&
        SameFloats(local.extents, m_localBox.extents) && t.UnchangedSince(m_boxStamp))
        return m_worldBox;
    m_boxStamp = Transform::TakeReading();
    m_localBox = local;
    m_worldBox = WorldBoundsOf(t, local);
    m_boxKept = true;
    return m_worldBox;
}

float RenderSettings::FogFactor(float distance) {
    if (!fog) return 0;
    // Avoids dividing by zero when both ends are equal: fog becomes a hard edge at fogEnd.
    if (fogEnd <= fogStart) return distance >= fogEnd ? 1.0f : 0.0f;
    // With fog from 100 to 300, a distance of 150 gives 0.25.
    return Mathf::Clamp01((distance - fogStart) / (fogEnd - fogStart));
}

// Repeats the initial values in the header; change both together.
void RenderSettings::Reset() {
    fog = false;
    fogColor = Color::gray();
    fogStart = 0;
    fogEnd = 300;
    ambientLight = Color(0.2f, 0.2f, 0.2f, 1);
}

}  // namespace engine
