/*
 * Draws the frame with OpenGL: the scene's meshes through one program, and text, particles and the
 * interface as textured triangles through another. A frame runs from BeginFrame through one
 * DrawCamera per camera to EndFrame, with Blit applying an image effect to whatever target the
 * last drawn camera left recorded. Textures, render targets and meshes get GPU copies the first
 * time a draw needs them, and these are stamped with the frame number or checked by handle so that
 * Sweep can free the stale ones. The draw helpers leave blending off and depth writes on, which
 * later clears rely on.
 */
#include "engine/backend/sdl/GlRenderDevice.h"

#include <algorithm>
#include <cstddef>

#include "engine/backend/sdl/ParticleDrawList.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/media/Camera.h"
#include "engine/media/Material.h"
#include "engine/media/RenderSettings.h"
#include "engine/media/Renderer.h"

namespace engine::sdl {

namespace {

// Must equal the size of uLightDirection and uLightColor in kMeshFragment, since DrawScene uploads
// up to this many entries.
constexpr int kMaxLights = 4;
// Frames a GPU copy may go unused before it is freed.
constexpr int kKeepFrames = 300;

// uUvTransform holds the scale in xy and the offset in zw: with (2, 2, 0.5, 0) a u of 0.25 becomes
// 0.25 * 2 + 0.5 = 1. vDistance is the straight distance from the eye rather than the depth, so
// fog on a point does not change as the camera turns.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel, uView, uProjection;
uniform vec4 uUvTransform;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec4 view = uView * world;
    gl_Position = uProjection * view;
    vNormal = mat3(uModel) * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
    vDistance = length(view.xyz);
    vWorld = world.xyz;
})";

// Light directions point the way the light travels, hence the minus signs. Fog blends linearly
// over uFogRange: with a range of 10 to 30, a point 15 away takes (15 - 10) / 20 = 0.25 of the fog
// colour. The 1e-5 floor keeps the division defined when start and end are equal. The rim term
// grows with the square of the angle factor, so it stays near the outline.
const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vDistance;
in vec3 vWorld;
uniform vec4 uColor;
uniform sampler2D uTexture, uAltTexture;
uniform float uAltAmount;
uniform int uLit, uLightCount, uFog;
uniform vec3 uAmbient, uEye, uSpecular, uRim;
uniform float uGloss;
uniform vec3 uLightDirection[4];
uniform vec3 uLightColor[4];
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    if (uAltAmount > 0.0) texel = mix(texel, texture(uAltTexture, vUv), uAltAmount);
    vec4 c = uColor * vColor * texel;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        vec3 toEye = normalize(uEye - vWorld);
        // Meshes draw both faces: a face seen from behind is lit as its front.
        if (dot(n, toEye) < 0.0) n = -n;
        vec3 light = uAmbient;
        vec3 shine = vec3(0.0);
        for (int i = 0; i < uLightCount; ++i) {
            light += uLightColor[i] * max(dot(n, -uLightDirection[i]), 0.0);
            vec3 h = normalize(toEye - uLightDirection[i]);
            shine += uLightColor[i] * pow(max(dot(n, h), 0.0), uGloss);
        }
        float edge = 1.0 - max(dot(n, toEye), 0.0);
        c.rgb = c.rgb * light + uSpecular * shine + uRim * (edge * edge);
    }
    if (uFog == 1) {
        float span = max(uFogRange.y - uFogRange.x, 1e-5);
        c.rgb = mix(c.rgb, uFogColor, clamp((vDistance - uFogRange.x) / span, 0.0, 1.0));
    }
    fragColor = c;
})";

// Vertices arrive already in world space, so there is no model matrix; their xy is passed on for
// the clip test.
const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec2 vWorld;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    vWorld = aPosition.xy;
})";

const char* kQuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vWorld;
uniform sampler2D uTexture;
uniform int uClip;
uniform vec4 uClipBox;
uniform vec2 uSoftness;
out vec4 fragColor;
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
    if (uClip == 1) {
        vec2 inside = min(vWorld - uClipBox.xy, uClipBox.zw - vWorld);
        if (inside.x < 0.0 || inside.y < 0.0) discard;
        vec2 fade = vec2(uSoftness.x > 0.0 ? clamp(inside.x / uSoftness.x, 0.0, 1.0) : 1.0,
                         uSoftness.y > 0.0 ? clamp(inside.y / uSoftness.y, 0.0, 1.0) : 1.0);
        c.a *= fade.x * fade.y;
    }
    fragColor = c;
})";

// GL_FALSE means no transpose, so m.m has to be in column order. The value goes to the program in
// use, so call Use on the same program first.
void SetMatrix(GlProgram& program, const char* name, const Matrix4& m) {
    glUniformMatrix4fv(program.Uniform(name), 1, GL_FALSE, m.m);
}

// The branch is chosen at compile time by whether the type has a framebuffer member: render
// targets take the first, meshes the second. The entry itself stays, so the caller must erase it
// or be done with it.
template <class Gpu>
void Release(Gpu& g) {
    if constexpr (requires { g.framebuffer; }) {
        glDeleteFramebuffers(1, &g.framebuffer);
        glDeleteTextures(1, &g.color);
        glDeleteRenderbuffers(1, &g.depth);
    } else {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ebo);
    }
}

// Every wrap mode other than Clamp is drawn as repeat.
GLint WrapOf(const Texture& t) {
    return t.wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
}

}  // namespace

// Needs a current GL context. When the mesh program fails, the quad program is not tried; the
// remaining objects are made in either case, and m_ok makes the draw calls return early.
GlRenderDevice::GlRenderDevice(std::shared_ptr<GlyphAtlas> glyphs) : m_glyphs(std::move(glyphs)) {
    m_ok = m_meshProgram.Build("mesh", kMeshVertex, kMeshFragment) &&
           m_quadProgram.Build("quad", kQuadVertex, kQuadFragment);
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    // One white pixel stands in wherever there is no texture: the shaders multiply by the texel,
    // so white leaves the colour as it is.
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    m_dot = MakeParticleTexture();
    // The callback holds this, so the device must stay at its address for as long as m_post lives.
    m_post = std::make_unique<GlPostEffects>([this](const Texture* texture) { return TextureId(texture); });

    glGenVertexArrays(1, &m_quadVao);
    glGenBuffers(1, &m_quadVbo);
    glBindVertexArray(m_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_quadVbo);
    // The vertex array records this layout together with m_quadVbo, which must be bound while the
    // pointers are set. DrawTriangles then only has to refill the buffer.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    if (!m_ok) Log::Error("renderer: the GL programs did not build; nothing will be drawn");
}

// The GL context must still be current here, as the names are deleted through it.
GlRenderDevice::~GlRenderDevice() {
    for (auto& [handle, t] : m_textures) glDeleteTextures(1, &t.id);
    for (auto& [handle, t] : m_targets) Release(t);
    for (auto& [mesh, m] : m_meshes) Release(m);
    glDeleteTextures(1, &m_white);
    glDeleteVertexArrays(1, &m_quadVao);
    glDeleteBuffers(1, &m_quadVbo);
}

// Gives the GL name to sample for a texture, uploading its pixels when the copy is new or out of
// date. Null, an empty size or an unknown kind gives the white pixel. It may bind the texture to
// the active unit, so callers select the unit first and bind the result themselves.
GLuint GlRenderDevice::TextureId(const Texture* texture, bool mipmapped) {
    if (!texture) return m_white;
    if (auto* rt = dynamic_cast<const RenderTexture*>(texture)) {
        GpuTarget* target = TargetOf(*rt);
        return target ? target->color : m_white;
    }
    auto* t2d = dynamic_cast<const Texture2D*>(texture);
    if (!t2d || t2d->width() <= 0 || t2d->height() <= 0) return m_white;
    GpuTexture& gpu = m_textures[t2d->nativeHandle()];
    gpu.lastUsed = m_frame;
    if (!gpu.id) glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    // Scene textures are seen from far off and at a slant: they get a chain
    // of smaller copies (made once per upload), so that distant faces blend
    // their pattern instead of flickering.
    const bool chain = t2d->mipmaps() || (mipmapped && t2d->filterMode != FilterMode::Point);
    // The copy is remade when the pixels' version moves or when the need for a chain changes;
    // filter and wrap modes are set again at the same time. Point-filtered textures get a chain
    // only if they ask for one themselves, and are still sampled with GL_NEAREST.
    if (gpu.version != t2d->version() || gpu.mipmapped != chain) {
        gpu.version = t2d->version();
        gpu.mipmapped = chain;
        // Rows are kept bottom-up, which is GL's own order.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2d->width(), t2d->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t2d->pixels().data());
        bool point = t2d->filterMode == FilterMode::Point;
        if (chain) glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        point ? GL_NEAREST : (chain ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapOf(*t2d));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapOf(*t2d));
    }
    return gpu.id;
}

// Finds or makes the framebuffer behind a render texture. A change of size keeps the three GL
// names and replaces only their storage, which discards the old picture. Sizes are raised to at
// least 1, because a framebuffer with an empty attachment is not complete.
GlRenderDevice::GpuTarget* GlRenderDevice::TargetOf(const RenderTexture& texture) {
    int w = std::max(1, texture.width()), h = std::max(1, texture.height());
    GpuTarget& t = m_targets[texture.nativeHandle()];
    if (t.framebuffer && t.width == w && t.height == h) return &t;
    if (!t.framebuffer) {
        glGenFramebuffers(1, &t.framebuffer);
        glGenTextures(1, &t.color);
        glGenRenderbuffers(1, &t.depth);
    }
    t.width = w;
    t.height = h;
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    GLint previous = 0;
    // This can run in the middle of a draw, when TextureId meets a render texture in a batch, so
    // the framebuffer being drawn to must be put back afterwards.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("renderer: a render texture's framebuffer is incomplete");
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return &t;
}

// Finds or makes the GPU copy of a mesh, keyed by its address, and rebuilds it when the number of
// vertices or indices differs from the last upload. Returns with no vertex array bound, so the
// caller binds the mesh's own afterwards.
GlRenderDevice::GpuMesh* GlRenderDevice::MeshOf(const Mesh& mesh) {
    GpuMesh& m = m_meshes[&mesh];
    m.lastUsed = m_frame;
    if (m.vao && m.vertexCount == mesh.vertices.size() && m.triangleCount == mesh.triangles.size()) return &m;
    if (!m.vao) {
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ebo);
    }
    m.vertexCount = mesh.vertices.size();
    m.triangleCount = mesh.triangles.size();
    // Interleaved position, normal, uv, colour; absent channels take defaults.
    std::vector<float> data;
    // Twelve floats a vertex: 3 for position, 3 for normal, 2 for uv and 4 for colour.
    data.reserve(m.vertexCount * 12);
    for (size_t i = 0; i < m.vertexCount; ++i) {
        Vector3 p = mesh.vertices[i];
        Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 0, -1);
        Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2(0, 0);
        Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    std::vector<GLuint> indices;
    indices.reserve(m.triangleCount);
    for (int index : mesh.triangles)
        if (index >= 0 && size_t(index) < m.vertexCount) indices.push_back(static_cast<GLuint>(index));
    // Rounded down to whole triangles: 10 indices give 10 - 1 = 9. It can be 0, and DrawScene then
    // skips the mesh.
    m.indices = static_cast<GLsizei>(indices.size() - indices.size() % 3);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    // The vertex array records the element buffer binding, so this has to happen while m.vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = 12 * sizeof(float);
    // Offsets count floats: the colour starts at float 8, which is byte 32 of a 48-byte vertex.
    const int sizes[4] = {3, 3, 2, 4}, offsets[4] = {0, 3, 6, 8};
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(size_t(offsets[a]) * sizeof(float)));
    }
    glBindVertexArray(0);
    return &m;
}

// Call before the frame's cameras. The counter moves first, so that copies used from here on are
// stamped with the new frame, and the interface's calls are dropped so that the first camera
// collects them afresh.
void GlRenderDevice::BeginFrame() {
    ++m_frame;
    m_drewFrame = false;
    m_uiCalls.reset();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::width(), Screen::height());
    // glClear obeys the scissor box and the depth mask; a leftover of either would leave part of
    // the last picture or its depth.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Binds the camera's render texture, or the window when it has none, and reports the size. The
// same values are recorded for Blit, which draws over the last target bound here.
void GlRenderDevice::BindTarget(const Camera& camera, int& width, int& height) {
    GLuint framebuffer = 0;
    width = Screen::width();
    height = Screen::height();
    if (camera.targetTexture) {
        if (GpuTarget* t = TargetOf(*camera.targetTexture)) {
            framebuffer = t->framebuffer;
            width = t->width;
            height = t->height;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    m_lastFramebuffer = framebuffer;
    m_lastWidth = width;
    m_lastHeight = height;
}

// Blended modes still test depth but do not write it, so one transparent surface does not hide
// another drawn after it.
void GlRenderDevice::ApplyBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // Alpha gets factors of its own so that an opaque target stays opaque: 0.5 drawn over
            // 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
            // This matters for render textures that are drawn again later.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
    }
}

// With m_drawQuitFrame set, a frame is drawn despite skipping once a quit has been requested.
bool GlRenderDevice::Skipping() const {
    return m_skipping && !(m_drawQuitFrame && detail::ApplicationState::quitRequested());
}

// Draws one camera in layers: the scene, its text, the particles, then the interface's calls with
// any meshes that belong between them. Meshes past the split are taken in runs of neighbours with
// an equal queue, so the order of visible decides the grouping.
void GlRenderDevice::DrawCamera(const Camera& camera, std::span<Renderer* const> visible) {
    if (!m_ok) return;
    // A skipped frame draws nothing, but builds its draw lists all the same:
    // the glyph atlas fills in the same order, so a later picture is the
    // same as when every frame is drawn.
    const bool draw = !Skipping();
    if (draw) {
        m_drewFrame = true;
        int width = 0, height = 0;
        BindTarget(camera, width, height);
        Rect r = camera.pixelRect();
        GLint x = GLint(r.x), y = GLint(r.y);
        // Adding 0.5 rounds to the nearest pixel, so 639.6 becomes 640; the floor of 1 keeps the
        // view from being empty.
        GLsizei w = std::max(1, GLsizei(r.width + 0.5f)), h = std::max(1, GLsizei(r.height + 0.5f));
        glViewport(x, y, w, h);
        glScissor(x, y, w, h);
        // The viewport does not limit glClear; the scissor does, and so keeps a camera with a
        // partial view from wiping the rest of the target.
        glEnable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        switch (camera.clearFlags) {
            // Skybox clears to the plain background colour just as SolidColor does.
            case CameraClearFlags::Skybox:
            case CameraClearFlags::SolidColor: {
                Color c = camera.backgroundColor;
                glClearColor(c.r, c.g, c.b, c.a);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            }
            // The colours stay, so this camera draws over the earlier picture without being hidden
            // by its depth.
            case CameraClearFlags::Depth:
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::Nothing:
                break;
        }
    }

    GlyphSource* glyphs = m_glyphs && m_glyphs->ok() ? m_glyphs.get() : nullptr;
    // Collected by the first camera of the frame and shared by the later ones until BeginFrame
    // drops it.
    if (!m_uiCalls) m_uiCalls = ui::CollectDrawList();
    const std::span<const ui::DrawCall> calls = *m_uiCalls;
    // The interface's draw calls take the queues from StartingRenderQueue on,
    // one each in drawing order. A mesh the camera draws with an interface
    // queue above the first goes after the calls of lower queues, so a model
    // shown in a screen can sit over the screen's backdrop; every other mesh
    // is drawn before the interface.
    const size_t split = UiQueueSplit(camera, visible, calls);
    BuildSceneDrawList(camera, visible.first(split), m_scene, glyphs);
    // The atlas is flushed after a list that may ask it for glyphs is built and before that list
    // is drawn. The steps below keep the same order.
    if (m_glyphs) m_glyphs->Flush();
    if (draw) DrawScene(m_scene);

    // Kept as a value of its own, because m_scene is built again for the meshes between interface
    // calls.
    Matrix4 viewProjection = m_scene.projection * m_scene.view;
    // 3-D text is the run's counters and labels: nothing of the scene is
    // drawn over it.
    if (draw && !m_scene.text.batches.empty()) DrawTriangles(m_scene.text, viewProjection, false);
    m_ui.Clear();
    BuildParticleQuads(camera, m_dot, m_ui);
    // Particles are tested against the scene's depth, so meshes in front hide them; text and
    // interface are not.
    if (draw && !m_ui.batches.empty()) DrawTriangles(m_ui, viewProjection, true);

    size_t drawnCalls = 0;
    // Draws the interface's calls from where the last one stopped up to end. An end beyond the
    // list is cut to its size, and one already reached does nothing, so no call is drawn twice for
    // a camera.
    auto drawCalls = [&](size_t end) {
        end = std::min(end, calls.size());
        if (end <= drawnCalls) return;
        m_ui.Clear();
        BuildUiDrawList(calls.subspan(drawnCalls, end - drawnCalls), &camera, glyphs, m_ui);
        if (m_glyphs) m_glyphs->Flush();
        if (draw && !m_ui.batches.empty()) DrawTriangles(m_ui, viewProjection, false);
        drawnCalls = end;
    };
    for (size_t begin = split; begin < visible.size();) {
        const int queue = DrawQueueOf(*visible[begin]);
        size_t end = begin + 1;
        while (end < visible.size() && DrawQueueOf(*visible[end]) == queue) ++end;
        // With one queue per call, the difference is the number of calls below the mesh: at
        // StartingRenderQueue + 3, calls 0, 1 and 2 are drawn first and call 3 follows later.
        drawCalls(static_cast<size_t>(queue - ui::StartingRenderQueue));
        BuildSceneDrawList(camera, visible.subspan(begin, end - begin), m_scene, glyphs);
        if (m_glyphs) m_glyphs->Flush();
        if (draw) DrawScene(m_scene);
        begin = end;
    }
    // Whatever lies above the last mesh, or the whole interface when no mesh was split off.
    drawCalls(calls.size());
    if (draw) glDisable(GL_SCISSOR_TEST);
}

// Sets what the whole list shares once, then the material values per batch, then matrix and colour
// per mesh. The batches index into list.draws, so both must come from the same build.
void GlRenderDevice::DrawScene(const SceneDrawList& list) {
    if (list.draws.empty()) return;
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets a surface drawn again at the same depth show over the first.
    glDepthFunc(GL_LEQUAL);
    // Primitive and content meshes come in either winding: both faces draw.
    glDisable(GL_CULL_FACE);
    m_meshProgram.Use();
    SetMatrix(m_meshProgram, "uView", list.view);
    SetMatrix(m_meshProgram, "uProjection", list.projection);
    glUniform1i(m_meshProgram.Uniform("uTexture"), 0);
    glUniform1i(m_meshProgram.Uniform("uAltTexture"), 1);
    glUniform3f(m_meshProgram.Uniform("uEye"), list.eye.x, list.eye.y, list.eye.z);

    Vector3 directions[kMaxLights];
    Vector3 colors[kMaxLights];
    const int lights = CollectLights(directions, colors);
    glUniform1i(m_meshProgram.Uniform("uLightCount"), lights);
    if (lights > 0) {
        // Reads lights * 3 floats in a row from the first x, so Vector3 must be exactly three
        // packed floats.
        glUniform3fv(m_meshProgram.Uniform("uLightDirection[0]"), lights, &directions[0].x);
        glUniform3fv(m_meshProgram.Uniform("uLightColor[0]"), lights, &colors[0].x);
    }
    Color ambient = RenderSettings::ambientLight;
    glUniform3f(m_meshProgram.Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
    Color fog = RenderSettings::fogColor;
    glUniform3f(m_meshProgram.Uniform("uFogColor"), fog.r, fog.g, fog.b);
    glUniform2f(m_meshProgram.Uniform("uFogRange"), RenderSettings::fogStart, RenderSettings::fogEnd);

    glActiveTexture(GL_TEXTURE0);
    for (const MeshBatch& batch : list.batches) {
        const MaterialState& s = batch.state;
        ApplyBlend(s.blend);
        // Must follow ApplyBlend, which turns depth writes on for opaque materials. Without depth,
        // the sky cannot hide a mesh drawn after it.
        if (s.sky) glDepthMask(GL_FALSE);
        // A scene without lights draws lit materials at full colour rather than dark.
        glUniform1i(m_meshProgram.Uniform("uLit"), s.lit && lights > 0 ? 1 : 0);
        glUniform1i(m_meshProgram.Uniform("uFog"), RenderSettings::fog && !s.sky ? 1 : 0);
        glUniform3f(m_meshProgram.Uniform("uSpecular"), s.specular.r, s.specular.g, s.specular.b);
        glUniform3f(m_meshProgram.Uniform("uRim"), s.rim.r, s.rim.g, s.rim.b);
        glUniform1f(m_meshProgram.Uniform("uGloss"), s.gloss);
        glUniform4f(m_meshProgram.Uniform("uUvTransform"), s.uvTransform.x, s.uvTransform.y, s.uvTransform.z,
                    s.uvTransform.w);
        // An amount of 0 makes the shader skip the second lookup; the white pixel is still bound
        // so that unit 1 holds a valid texture.
        const bool alt = s.altTexture && s.altAmount > 0;
        glUniform1f(m_meshProgram.Uniform("uAltAmount"), alt ? s.altAmount : 0.0f);
        // The unit is selected before TextureId runs, since an upload binds to the active unit and
        // would otherwise replace the texture on unit 0.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, alt ? TextureId(s.altTexture.get(), true) : m_white);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, TextureId(s.texture ? s.texture.get() : nullptr, true));
        for (uint32_t i = batch.first; i < batch.first + batch.count; ++i) {
            const MeshDraw& d = list.draws[i];
            // May upload and unbind the vertex array, so it comes before the bind below.
            GpuMesh* mesh = MeshOf(*d.mesh);
            if (!mesh || mesh->indices == 0) continue;
            SetMatrix(m_meshProgram, "uModel", d.model);
            glUniform4f(m_meshProgram.Uniform("uColor"), d.color.r, d.color.g, d.color.b, d.color.a);
            glBindVertexArray(mesh->vao);
            glDrawElements(GL_TRIANGLES, mesh->indices, GL_UNSIGNED_INT, nullptr);
        }
    }
    glBindVertexArray(0);
    ApplyBlend(BlendMode::Opaque);
}

// Draws a list of triangles whose batches are ranges of one shared vertex buffer. A texture other
// than 0 replaces the one of every batch. Blending goes back to opaque and the depth test back on
// at the end, whatever was asked for.
void GlRenderDevice::DrawTriangles(const UiDrawList& list, const Matrix4& viewProjection, bool depthTest,
                                   BlendMode blend, GLuint texture) {
    if (depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    ApplyBlend(blend);
    m_quadProgram.Use();
    SetMatrix(m_quadProgram, "uViewProjection", viewProjection);
    glUniform1i(m_quadProgram.Uniform("uTexture"), 0);
    glBindVertexArray(m_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_quadVbo);
    // New storage is given for each list, so draws already queued keep the vertices they were
    // issued with.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(UiVertex)), list.vertices.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    for (const UiBatch& b : list.batches) {
        if (b.vertexCount == 0) continue;
        glBindTexture(GL_TEXTURE_2D, texture ? texture : TextureId(b.texture ? b.texture.get() : nullptr));
        glUniform1i(m_quadProgram.Uniform("uClip"), b.clipped ? 1 : 0);
        glUniform4f(m_quadProgram.Uniform("uClipBox"), b.clipBox.x, b.clipBox.y, b.clipBox.z, b.clipBox.w);
        glUniform2f(m_quadProgram.Uniform("uSoftness"), b.clipSoftness.x, b.clipSoftness.y);
        glDrawArrays(GL_TRIANGLES, GLint(b.firstVertex), GLsizei(b.vertexCount));
    }
    glBindVertexArray(0);
    ApplyBlend(BlendMode::Opaque);
    glEnable(GL_DEPTH_TEST);
}

// Both texture arguments are ignored: the pass runs on the framebuffer and size that BindTarget
// recorded. A skipped frame binds no target, so the record would belong to an earlier frame, and
// the pass is left out.
void GlRenderDevice::Blit(Texture&, RenderTexture&, const Asset<Material>& material) {
    // Effects work in place on what the last camera drew; a copy (no
    // material) changes nothing.
    if (!m_ok || Skipping() || !material) return;
    m_post->Run(*material, m_lastFramebuffer, m_lastWidth, m_lastHeight);
}

// Sweeping at multiples of 60 frames means a texture or mesh copy goes between 301 and 360 frames
// after its last use.
void GlRenderDevice::EndFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (m_frame % 60 == 0) Sweep();
}

// Frees GPU copies whose texture no longer answers to its handle or that have gone unused too
// long. A texture that merely aged out is uploaded again the next time TextureId is asked for it.
void GlRenderDevice::Sweep() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (!Texture::FromNativeHandle(it->first) || m_frame - it->second.lastUsed > kKeepFrames) {
            glDeleteTextures(1, &it->second.id);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
    // Targets have no age limit: their picture exists only on the GPU and could not be rebuilt
    // from pixels held elsewhere.
    for (auto it = m_targets.begin(); it != m_targets.end();) {
        if (!Texture::FromNativeHandle(it->first)) {
            Release(it->second);
            it = m_targets.erase(it);
        } else {
            ++it;
        }
    }
    // Meshes are known by address only: a copy unused for a while is dropped
    // so that a freed mesh's address can never show its old shape for long.
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        if (m_frame - it->second.lastUsed > kKeepFrames) {
            Release(it->second);
            it = m_meshes.erase(it);
        } else {
            ++it;
        }
    }
}

// Reads a part of the window's picture, cut to the screen; width and height report the cut size. A
// source with x = -10 and a width of 50 gives x0 = 0 and x1 = 40, so 40 columns. A source wholly
// outside gives an empty result and still true. Rows come bottom-up, as GL orders them.
bool GlRenderDevice::ReadScreen(Rect source, std::vector<Color32>& out, int& width, int& height) {
    int x0 = std::max(0, int(source.x)), y0 = std::max(0, int(source.y));
    int x1 = std::min(Screen::width(), int(source.xMax())),
        y1 = std::min(Screen::height(), int(source.yMax()));
    width = std::max(0, x1 - x0);
    height = std::max(0, y1 - y0);
    out.assign(size_t(width) * size_t(height), Color32());
    if (width == 0 || height == 0) return true;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The back buffer holds the frame being drawn, so read it before the buffers are swapped; its
    // contents are undefined afterwards.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x0, y0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    // Put back so that a read between two draws does not redirect the later one to the window.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return true;
}

}  // namespace engine::sdl
