#pragma once
// The OpenGL 3.3 core drawing device: one pass per camera into the screen or
// its target texture, meshes batched by material (colour, texture with its
// offset and scale, a second texture faded in, alpha), directional lights
// with the ambient term, a highlight and a rim light, linear fog (not on the
// sky's background queue, which writes no depth), particles as
// camera-facing quads, 3-D text over the scene, then the UI draw list of the
// layers the camera draws; the cameras' image effects as full-screen passes
// (GlPostEffects). GPU copies of meshes and textures are made on first use
// and kept while they are used (textures re-upload when applied again).
// Needs a current GL context on the calling thread.

#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/backend/sdl/GlPostEffects.h"
#include "engine/backend/sdl/GlProgram.h"
#include "engine/backend/sdl/GlyphAtlas.h"
#include "engine/backend/sdl/SceneDrawList.h"
#include "engine/backend/sdl/UiDrawList.h"
#include "engine/media/Graphics.h"

namespace engine::sdl {

class GlRenderDevice : public RenderDevice {
public:
    explicit GlRenderDevice(std::shared_ptr<GlyphAtlas> glyphs);
    ~GlRenderDevice() override;

    // False when the programs did not build; nothing is drawn then.
    bool ok() const { return m_ok; }
    // While set, cameras draw nothing (the frame is only cleared; the draw
    // lists are built still): a run whose pictures are taken at a few frames
    // skips drawing the others.
    void SetSkipping(bool skipping) { m_skipping = skipping; }
    // While set with skipping, the frame in which the application asks to
    // quit is drawn all the same: a run pictured at its end skips the rest.
    void SetDrawingTheQuitFrame(bool draw) { m_drawQuitFrame = draw; }
    // Whether the last frame begun drew its cameras (a skipped one is only cleared).
    bool drewFrame() const { return m_drewFrame; }

    void BeginFrame() override;
    void DrawCamera(const Camera& camera, std::span<Renderer* const> visible) override;
    void Blit(Texture& source, RenderTexture& destination, const Asset<Material>& material) override;
    void EndFrame() override;
    bool ReadScreen(Rect source, std::vector<Color32>& out, int& width, int& height) override;

private:
    struct GpuTexture {
        GLuint id = 0;
        int version = -1;
        int lastUsed = 0;
        bool mipmapped = false;
    };
    struct GpuTarget {
        GLuint framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei indices = 0;
        size_t vertexCount = 0, triangleCount = 0;
        int lastUsed = 0;
    };

    // The texture's GL copy; `mipmapped` asks for a mipmap chain (scene meshes).
    GLuint TextureId(const Texture* texture, bool mipmapped = false);
    GpuTarget* TargetOf(const RenderTexture& texture);
    GpuMesh* MeshOf(const Mesh& mesh);
    // Binds the camera's framebuffer; the size of what it draws into.
    void BindTarget(const Camera& camera, int& width, int& height);
    void DrawScene(const SceneDrawList& list);
    // `texture` (a GL name) replaces every batch's own when not 0.
    void DrawTriangles(const UiDrawList& list, const Matrix4& viewProjection, bool depthTest,
                       BlendMode blend = BlendMode::Alpha, GLuint texture = 0);
    void ApplyBlend(BlendMode mode);
    void Sweep();
    bool Skipping() const;

    bool m_ok = false;
    bool m_skipping = false;
    bool m_drawQuitFrame = false;
    bool m_drewFrame = false;
    std::shared_ptr<GlyphAtlas> m_glyphs;
    GlProgram m_meshProgram, m_quadProgram;
    GLuint m_quadVao = 0, m_quadVbo = 0;
    GLuint m_white = 0;
    Asset<Texture2D> m_dot;
    std::unique_ptr<GlPostEffects> m_post;  // the image effects' passes
    std::map<int32_t, GpuTexture> m_textures;
    std::map<int32_t, GpuTarget> m_targets;
    std::map<const Mesh*, GpuMesh> m_meshes;
    GLuint m_lastFramebuffer = 0;  // where the last camera drew: effects work on it
    int m_lastWidth = 0, m_lastHeight = 0;
    int m_frame = 0;
    std::optional<std::vector<ui::DrawCall>> m_uiCalls;  // collected once per frame
    SceneDrawList m_scene;
    UiDrawList m_ui;
};

}  // namespace engine::sdl
