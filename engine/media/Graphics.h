#pragma once
// The drawing device behind the render step. The engine decides what is
// drawn (cameras by depth, visible renderers, post effects in order); the
// device draws it. The desktop backend installs an OpenGL device; headless
// runs keep the null device, which draws nothing but remembers what each
// frame asked for, so tests and screen reads still work. A device that draws
// no renderers is handed none: what a camera saw is then worked out only
// for the renderers asked about (Renderer::isVisible).

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

namespace engine {

class Camera;
class Material;
class Renderer;
class RenderTexture;
class Texture;
template <class T>
class Asset;

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual void BeginFrame() {}
    // False for a device that draws no renderers: its passes get none.
    virtual bool drawsRenderers() const { return true; }
    // One camera's pass: its visible renderers in drawing order.
    virtual void DrawCamera(const Camera& camera, std::span<Renderer* const> visible) = 0;
    // One full-screen pass of a camera's image effects (material none: a copy).
    virtual void Blit(Texture& source, RenderTexture& destination, const Asset<Material>& material) = 0;
    virtual void EndFrame() {}
    // The screen's pixels in the rectangle (clipped to the screen), bottom row first.
    virtual bool ReadScreen(Rect source, std::vector<Color32>& out, int& width, int& height) = 0;
};

// Draws nothing. The screen reads as the clear colour of the first camera of
// the frame that cleared to a colour (black when none did).
class NullRenderDevice : public RenderDevice {
public:
    struct Pass {
        std::string camera;
        float depth;
        std::vector<std::string> blits;  // material names, "copy" for none
    };
    void BeginFrame() override;
    bool drawsRenderers() const override { return false; }
    void DrawCamera(const Camera& camera, std::span<Renderer* const> visible) override;
    void Blit(Texture& source, RenderTexture& destination, const Asset<Material>& material) override;
    bool ReadScreen(Rect source, std::vector<Color32>& out, int& width, int& height) override;
    // The passes of the last rendered frame.
    const std::vector<Pass>& passes() const { return m_passes; }

private:
    std::vector<Pass> m_passes;
    Color m_clear = Color::black();
    bool m_cleared = false;
};

namespace Graphics {
// Replaces the device (none restores the null device).
void SetDevice(std::unique_ptr<RenderDevice> device);
RenderDevice& device();
// The null device when it is the one installed, else null.
NullRenderDevice* nullDevice();
// The render step: every enabled camera by depth (ties: creation order)
// marks what it sees and hands it to the device.
void Render();
// The frame of the last render step (-1 before the first).
int lastRenderFrame();
// True from the render step until the next frame starts: ReadPixels works.
bool screenReadable();
// Called at the start of each frame (the input stage).
void BeginFrame();
// Registers the render step with the frame loop (once; cameras do it).
void Install();
}  // namespace Graphics

namespace detail {
// With a device that draws no renderers: whether a camera of the last render
// step, as it stood then, sees the renderer as it stands now.
bool SeenInLastRender(const Renderer& renderer);
}  // namespace detail

}  // namespace engine
