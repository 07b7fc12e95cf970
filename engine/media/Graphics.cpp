#include "engine/media/Graphics.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/media/Camera.h"
#include "engine/media/ImageEffect.h"
#include "engine/media/Renderer.h"
#include "engine/media/Texture.h"

namespace engine {

void NullRenderDevice::BeginFrame() {
    m_passes.clear();
    m_cleared = false;
    m_clear = Color::black();
}

void NullRenderDevice::DrawCamera(const Camera& camera, std::span<Renderer* const>) {
    m_passes.push_back({camera.gameObjectName(), camera.depth, {}});
    if (!m_cleared && !camera.targetTexture && camera.clearFlags == CameraClearFlags::SolidColor) {
        m_clear = camera.backgroundColor;
        m_cleared = true;
    }
}

void NullRenderDevice::Blit(Texture&, RenderTexture&, const Asset<Material>& material) {
    if (m_passes.empty()) return;
    m_passes.back().blits.push_back(material ? material->name : std::string("copy"));
}

bool NullRenderDevice::ReadScreen(Rect source, std::vector<Color32>& out, int& width, int& height) {
    int x0 = std::max(0, static_cast<int>(source.x)), y0 = std::max(0, static_cast<int>(source.y));
    int x1 = std::min(Screen::width(), static_cast<int>(source.xMax()));
    int y1 = std::min(Screen::height(), static_cast<int>(source.yMax()));
    width = std::max(0, x1 - x0);
    height = std::max(0, y1 - y0);
    out.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(m_clear));
    return true;
}

namespace {
struct GraphicsState {
    std::unique_ptr<RenderDevice> device = std::make_unique<NullRenderDevice>();
    bool readable = false;
    int lastFrame = -1;
    bool installed = false;
    // The two pictures image effects pass between, screen sized.
    std::unique_ptr<RenderTexture> pictures[2];
    // The render step's lists, kept to be refilled each frame.
    std::vector<Renderer*> renderers, visible, ordered;
    std::vector<Camera*> cameras;
    // A camera's image effects, listed afresh for each camera.
    std::vector<Ref<ImageEffect>> effects;
    // The cameras of the last render step, as they stood, when its device
    // drew no renderers: visibility is then worked out when asked.
    struct View {
        ViewVolume volume;
        std::uint32_t cullingMask;
    };
    std::vector<View> views;
    bool viewsKept = false;
    std::vector<std::pair<int, int>> keys;  // drawing keys met this frame, in order
    std::vector<int> bucketOf, bucketPlace, bucketNext;
};
GraphicsState& GraphicsGlobals() {
    static GraphicsState state;
    return state;
}
}  // namespace

// Marks what each camera sees and hands it to the device.
struct RenderStep {
    static RenderTexture& Picture(int i) {
        auto& slot = GraphicsGlobals().pictures[i];
        if (!slot || slot->width() != Screen::width() || slot->height() != Screen::height())
            slot = std::make_unique<RenderTexture>(Screen::width(), Screen::height());
        return *slot;
    }

    // Image-effect components in component order, then the camera's own
    // entries; each reads the last one's output. Effects are game code: an
    // escaping exception is logged and the next effect runs.
    static void RunEffects(Camera& camera) {
        int current = 0;
        // Listed first (an effect may add or remove components), into a
        // list kept from frame to frame.
        auto& effects = GraphicsGlobals().effects;
        effects.clear();
        camera.gameObject()->ForEachComponent([&](Component* c) {
            if (auto* effect = detail::ComponentAs<ImageEffect>(c)) effects.emplace_back(effect);
        });
        for (auto& effect : effects) {
            if (!effect || !effect->isActiveAndEnabled()) continue;
            try {
                effect->OnRenderImage(Picture(current), Picture(1 - current));
            } catch (const std::exception& error) {
                Log::Exception(error, LogContext(std::string_view(effect->gameObjectName())));
            }
            current = 1 - current;
        }
        for (const PostEffect& post : camera.postEffects) {
            if (!post.enabled) continue;
            GraphicsGlobals().device->Blit(Picture(current), Picture(1 - current), post.material);
            current = 1 - current;
        }
    }

    // Drawing order: render queue, then sorting order, then creation (the
    // order of `list`). A scene has few distinct keys, so the renderers are
    // dealt into one bucket per key, taken in key order.
    static void SortForDrawing(std::vector<Renderer*>& list) {
        auto keyOf = [](const Renderer* r) {
            const Material* material = r->sharedMaterial.get();
            return std::pair<int, int>(material ? material->renderQueue() : 2000, r->sortingOrder);
        };
        constexpr size_t kMostBuckets = 64;
        auto& state = GraphicsGlobals();
        auto& keys = state.keys;
        auto& bucketOf = state.bucketOf;
        keys.clear();
        bucketOf.clear();
        size_t last = 0;
        for (const Renderer* r : list) {
            std::pair<int, int> key = keyOf(r);
            if (keys.empty() || keys[last] != key) {
                last = static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
                if (last == keys.size()) keys.push_back(key);
            }
            if (keys.size() > kMostBuckets) {
                std::stable_sort(list.begin(), list.end(),
                                 [&](const Renderer* x, const Renderer* y) { return keyOf(x) < keyOf(y); });
                return;
            }
            bucketOf.push_back(static_cast<int>(last));
        }
        if (keys.size() < 2) return;
        // A bucket's place: the number of smaller keys (the keys differ).
        auto& place = state.bucketPlace;
        place.resize(keys.size());
        for (size_t k = 0; k < keys.size(); ++k)
            place[k] = static_cast<int>(
                std::count_if(keys.begin(), keys.end(), [&](const auto& other) { return other < keys[k]; }));
        auto& next = state.bucketNext;
        next.assign(keys.size() + 1, 0);
        for (int bucket : bucketOf) ++next[static_cast<size_t>(place[static_cast<size_t>(bucket)]) + 1];
        for (size_t k = 1; k < next.size(); ++k) next[k] += next[k - 1];
        auto& ordered = state.ordered;
        ordered.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            int& slot = next[static_cast<size_t>(place[static_cast<size_t>(bucketOf[i])])];
            ordered[static_cast<size_t>(slot++)] = list[i];
        }
        list.swap(ordered);
    }

    static void Run() {
        auto& state = GraphicsGlobals();
        int frame = Time::frame();
        state.lastFrame = frame;
        state.device->BeginFrame();
        state.views.clear();
        state.viewsKept = !state.device->drawsRenderers();
        if (state.viewsKept) {
            detail::CollectCameras(state.cameras);
            for (Camera* camera : state.cameras) {
                state.views.push_back({ViewVolume(*camera), camera->cullingMask});
                state.device->DrawCamera(*camera, {});
                RunEffects(*camera);
            }
            state.device->EndFrame();
            state.readable = true;
            return;
        }
        auto& renderers = state.renderers;
        renderers.clear();
        for (Renderer* r : Renderer::AllOn())
            if (r && r->alive()) renderers.push_back(r);
        // The visible list and the sorted one swap buffers every frame:
        // they (and the sort's buckets) have room for every renderer, so
        // none grows as more of them come into view.
        state.visible.reserve(renderers.size());
        state.ordered.reserve(renderers.size());
        state.bucketOf.reserve(renderers.size());
        detail::CollectCameras(state.cameras);
        for (Camera* camera : state.cameras) {
            ViewVolume volume(*camera);
            auto& visible = state.visible;
            visible.clear();
            for (Renderer* r : renderers) {
                if (!camera->SeesLayer(r->gameObject()->layer) || !volume.Sees(r->bounds())) continue;
                r->m_visibleFrame = frame;
                visible.push_back(r);
            }
            SortForDrawing(visible);
            state.device->DrawCamera(*camera, visible);
            RunEffects(*camera);
        }
        state.device->EndFrame();
        state.readable = true;
    }
};

namespace detail {
bool SeenInLastRender(const Renderer& renderer) {
    const auto& state = GraphicsGlobals();
    if (!state.viewsKept || state.lastFrame < 0) return false;
    if (!renderer.alive() || !renderer.isActiveAndEnabled()) return false;
    const int layer = renderer.gameObject()->layer;
    if (layer < 0 || layer >= 32) return false;
    for (const auto& view : state.views)
        if (((view.cullingMask >> layer) & 1u) && view.volume.Sees(renderer.bounds())) return true;
    return false;
}

bool ReadScreenPixels(Rect source, std::vector<Color32>& out, int& width, int& height) {
    if (!Graphics::screenReadable()) return false;
    return GraphicsGlobals().device->ReadScreen(source, out, width, height);
}
}  // namespace detail

namespace Graphics {

void SetDevice(std::unique_ptr<RenderDevice> device) {
    auto& state = GraphicsGlobals();
    state.device = device ? std::move(device) : std::make_unique<NullRenderDevice>();
    // What the last device's cameras saw says nothing of the new one's.
    state.views.clear();
    state.viewsKept = false;
}
RenderDevice& device() {
    return *GraphicsGlobals().device;
}
NullRenderDevice* nullDevice() {
    return dynamic_cast<NullRenderDevice*>(GraphicsGlobals().device.get());
}
bool screenReadable() {
    return GraphicsGlobals().readable && GraphicsGlobals().lastFrame == Time::frame();
}
void BeginFrame() {
    GraphicsGlobals().readable = false;
}
int lastRenderFrame() {
    return GraphicsGlobals().lastFrame;
}
void Render() {
    RenderStep::Run();
}

void Blit(Texture& source, RenderTexture& destination, const Asset<Material>& material) {
    GraphicsGlobals().device->Blit(source, destination, material);
}

void Install() {
    auto& state = GraphicsGlobals();
    if (state.installed) return;
    state.installed = true;
    FrameHooks::Add(FrameStage::Input, "Graphics", [] { BeginFrame(); });
    FrameHooks::Add(FrameStage::Render, "Cameras", [] { Render(); });
}

}  // namespace Graphics

}  // namespace engine
