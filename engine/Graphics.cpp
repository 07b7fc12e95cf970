/*
 * Draws each frame through a replaceable device and tracks when the drawn picture may be read
 * back. Two frame hooks drive it: one at input marks the screen unreadable, one at render walks
 * the active cameras by depth, collects what each sees, and passes the sorted list to the device,
 * followed by that camera's image effects. The device, the two effect pictures and the frame marks
 * live in one shared state. The null device draws nothing but records passes, blits and a clear
 * colour.
 */
#include "engine/Graphics.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/FrameHooks.h"
#include "engine/GameObject.h"
#include "engine/ImageEffect.h"
#include "engine/InstanceList.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/Texture.h"
#include "engine/Time.h"

namespace engine {

void NullRenderDevice::BeginFrame() {
    m_passes.clear();
    m_cleared = false;
    m_clear = Color::black();
}

void NullRenderDevice::DrawCamera(const Camera& camera, std::span<Renderer* const> visible) {
    m_passes.push_back({camera.gameObjectName(), camera.depth, static_cast<int>(visible.size()), {}});
    // The first camera that draws to the screen with a solid colour decides the frame's clear
    // colour; later ones do not change it.
    if (!m_cleared && !camera.targetTexture && camera.clearFlags == CameraClearFlags::SolidColor) {
        m_clear = camera.backgroundColor;
        m_cleared = true;
    }
}

void NullRenderDevice::Blit(Texture&, RenderTexture&, const Asset<Material>& material) {
    // A blit is noted under the camera drawn last, so one made before any camera is dropped.
    if (m_passes.empty()) return;
    m_passes.back().blits.push_back(material ? material->name : std::string("copy"));
}

bool NullRenderDevice::ReadScreen(Rect source, std::vector<Color32>& out, int& width, int& height) {
    // Clips the request to the screen: x = -10 with width 50 gives 40 columns from 0. A rectangle
    // wholly outside gives zero sizes and no pixels, and still counts as read.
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
    // True from the end of a render until the next frame's input stage.
    bool readable = false;
    int lastFrame = -1;
    bool installed = false;
    // The two pictures image effects pass between, screen sized.
    std::unique_ptr<RenderTexture> pictures[2];
};
GraphicsState& State() {
    static GraphicsState state;
    return state;
}
}  // namespace

// Marks what each camera sees and hands it to the device.
struct RenderStep {
    static RenderTexture& Picture(int i) {
        // Made on first use and again after a change of screen size, which discards the old
        // picture.
        auto& slot = State().pictures[i];
        if (!slot || slot->width() != Screen::width() || slot->height() != Screen::height())
            slot = std::make_unique<RenderTexture>(Screen::width(), Screen::height());
        return *slot;
    }

    // Image-effect components in component order, then the camera's own
    // entries; each reads the last one's output. Effects are game code: an
    // escaping exception is logged and the next effect runs.
    static void RunEffects(Camera& camera) {
        // Index of the picture holding the latest result; 1 - current is the one to write, and the
        // two swap roles after each step.
        int current = 0;
        for (auto& effect : camera.GetComponents<ImageEffect>()) {
            // A skipped effect must not swap the pictures, or the next one would read a picture
            // nobody wrote.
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
            State().device->Blit(Picture(current), Picture(1 - current), post.material);
            current = 1 - current;
        }
    }

    static void Run() {
        auto& state = State();
        int frame = Time::frame();
        state.lastFrame = frame;
        state.device->BeginFrame();
        std::vector<Renderer*> renderers;
        // Filtered once for all cameras, keeping creation order, which the stable sort below
        // relies on for ties.
        for (Renderer* r : InstanceList<Renderer>::Items())
            if (r->alive() && r->isActiveAndEnabled()) renderers.push_back(r);
        for (const Ref<Camera>& camera : Camera::allCameras()) {
            std::vector<Renderer*> visible;
            for (Renderer* r : renderers) {
                if (!camera->SeesLayer(r->gameObject()->layer) || !camera->SeesBounds(r->bounds())) continue;
                // A frame number needs no clearing: a renderer that no camera sees just keeps its
                // older stamp.
                r->m_visibleFrame = frame;
                visible.push_back(r);
            }
            // Drawing order: render queue, then sorting order, then creation.
            std::stable_sort(visible.begin(), visible.end(), [](const Renderer* a, const Renderer* b) {
                // A renderer without a material sorts as queue 2000. Queue outranks sorting order:
                // queue 2000 with order 5 is drawn before queue 3000 with order 0.
                int qa = a->sharedMaterial ? a->sharedMaterial->renderQueue() : 2000;
                int qb = b->sharedMaterial ? b->sharedMaterial->renderQueue() : 2000;
                return qa != qb ? qa < qb : a->sortingOrder < b->sortingOrder;
            });
            state.device->DrawCamera(*camera, visible);
            RunEffects(*camera);
        }
        state.device->EndFrame();
        state.readable = true;
    }
};

namespace detail {
bool ReadScreenPixels(Rect source, std::vector<Color32>& out, int& width, int& height) {
    if (!Graphics::screenReadable()) return false;
    return State().device->ReadScreen(source, out, width, height);
}
}  // namespace detail

namespace Graphics {

void SetDevice(std::unique_ptr<RenderDevice> device) {
    // Null brings back a fresh null device, so there is a device to call at any time.
    State().device = device ? std::move(device) : std::make_unique<NullRenderDevice>();
}
RenderDevice& device() {
    return *State().device;
}
NullRenderDevice* nullDevice() {
    // Null while another kind of device is set.
    return dynamic_cast<NullRenderDevice*>(State().device.get());
}
bool screenReadable() {
    // The frame number is checked as well, so a picture from an earlier frame is refused even if
    // the flag is still set.
    return State().readable && State().lastFrame == Time::frame();
}
void BeginFrame() {
    State().readable = false;
}
int lastRenderFrame() {
    return State().lastFrame;
}
void Render() {
    RenderStep::Run();
}

void Blit(Texture& source, RenderTexture& destination, const Asset<Material>& material) {
    State().device->Blit(source, destination, material);
}

void Install() {
    auto& state = State();
    // Every camera's constructor calls this; without the flag each one would add another pair of
    // hooks and the scene would be drawn several times a frame.
    if (state.installed) return;
    state.installed = true;
    FrameHooks::Add(FrameStage::Input, "Graphics", [] { BeginFrame(); });
    FrameHooks::Add(FrameStage::Render, "Cameras", [] { Render(); });
}

}  // namespace Graphics

}  // namespace engine
