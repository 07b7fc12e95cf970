/*
 * Draws full-screen image effects over a framebuffer with OpenGL, each by a fragment program
 * chosen by the name of the material's shader. The constructor builds a program for every entry of
 * Specs(); Run then picks one, copies the framebuffer's picture into a texture and draws it back
 * through the program, with uniforms read from the material. Each Run starts from what the
 * framebuffer holds, so effects stack in the order of the calls. A GL context must be current for
 * construction, Run and destruction.
 */
#include "engine/backend/sdl/GlPostEffects.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/Material.h"
#include "engine/media/Texture.h"

namespace engine::sdl {

namespace {

// One triangle over the whole picture, its corners from the vertex number.
const char* kPassVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
})";

// Adjacent string literals join, so each fragment source starts with this text. GLSL wants
// #version before any other statement, which is why it leads here and not in the bodies.
#define PASS_HEAD                  \
    "#version 330 core\n"          \
    "in vec2 vUv;\n"               \
    "uniform sampler2D uSource;\n" \
    "uniform vec2 uResolution;\n"  \
    "uniform float uTime;\n"       \
    "out vec4 fragColor;\n"

// The tube: the picture's brightness in the tube's colour, lifted by the
// glow of the glass where it is dark, in lines three pixels apart and
// darker towards the corners; mixed over the picture by the effect's
// strength.
const char* kMonitorFragment = PASS_HEAD R"(
uniform float _GreenIntensity;
uniform float _BackgroundIntensity;
uniform float _EffectIntensity;
uniform vec4 _MainColor;
void main() {
    vec3 c = texture(uSource, vUv).rgb;
    float lum = dot(c, vec3(0.299, 0.587, 0.114));
    vec3 tube = _MainColor.rgb * pow(lum, 0.8) * (0.55 + _GreenIntensity);
    tube += _MainColor.rgb * _BackgroundIntensity * 0.3;
    float line = mod(gl_FragCoord.y, 3.0) < 1.0 ? 0.72 : 1.0;
    vec2 d = vUv - 0.5;
    float corners = clamp(1.0 - dot(d, d) * 1.2, 0.0, 1.0);
    tube *= line * corners;
    fragColor = vec4(mix(c, tube, clamp(_EffectIntensity, 0.0, 1.0)), 1.0);
})";

// Red one way and blue the other, by the offsets scaled by the distance.
const char* kColorOffsetFragment = PASS_HEAD R"(
uniform float _VertOffset;
uniform float _HoriOffset;
uniform float _ColorDistance;
uniform float _BlendEffect;
void main() {
    vec2 shift = vec2(_HoriOffset, _VertOffset) * _ColorDistance * 10.0;
    vec3 c = texture(uSource, vUv).rgb;
    vec3 split = vec3(texture(uSource, vUv + shift).r, c.g, texture(uSource, vUv - shift).b);
    fragColor = vec4(mix(c, split, clamp(_BlendEffect, 0.0, 1.0)), 1.0);
})";

// `_LineVertFreq` lines over the picture's height (at most one for two
// pixels), moved up by the offset, and a soft bright band rolling with them.
const char* kScanLinesFragment = PASS_HEAD R"(
uniform vec4 _LineColor;
uniform float _LineBlend;
uniform float _LineVertFreq;
uniform float _VerticalOffset;
void main() {
    vec3 c = texture(uSource, vUv).rgb;
    float lines = min(_LineVertFreq, uResolution.y * 0.5);
    float wave = 0.5 + 0.5 * sin((vUv.y - _VerticalOffset) * lines * 6.2831853);
    float blend = clamp(_LineBlend, 0.0, 1.0);
    vec3 lined = c * (1.0 - blend * (1.0 - wave)) + _LineColor.rgb * blend * wave * 0.08;
    float across = fract(vUv.y - _VerticalOffset * 2.0) - 0.5;
    lined *= 1.0 + 0.25 * blend * exp(-across * across * 60.0);
    fragColor = vec4(lined, 1.0);
})";

// The mask tiled at `_MaskSize` pixels a texel, at a new place 24 times a
// second as film moves, added around its middle grey; the picture flickers a
// little with it.
const char* kOverlayFragment = PASS_HEAD R"(
uniform sampler2D _MaskTex;
uniform float _MaskBlend;
uniform float _MaskSize;
void main() {
    vec3 c = texture(uSource, vUv).rgb;
    float frame = floor(uTime * 24.0);
    vec2 jump = fract(sin(vec2(frame * 12.9898, frame * 78.233)) * 43758.5453);
    vec2 texels = vec2(textureSize(_MaskTex, 0));
    vec2 at = gl_FragCoord.xy / (max(_MaskSize, 0.5) * texels) + jump;
    float grain = texture(_MaskTex, at).r - 0.5;
    float blend = clamp(_MaskBlend, 0.0, 1.0);
    vec3 grained = c + grain * blend * 0.6;
    grained *= 1.0 - blend * 0.08 * jump.x;
    fragColor = vec4(clamp(grained, 0.0, 1.0), 1.0);
})";

// The stand-in for a shader without a program: the copy times the colour.
const char* kTintFragment = PASS_HEAD R"(
uniform vec4 _Color;
void main() {
    fragColor = texture(uSource, vUv) * _Color;
})";

#undef PASS_HEAD

// Decides which material getter and which glUniform call Run uses for a property.
enum class Input { Float, Color, Texture };

// The name is both the material's property and the uniform in the fragment source, so the two must
// be spelled alike.
struct Property {
    const char* name;
    Input input;
};

// A material uniform missing from the properties is never set and keeps the zero that linking
// gives it.
struct ProgramSpec {
    std::string_view shader;  // "" for the stand-in
    const char* fragment;
    std::vector<Property> properties;
};

// The list is static and const because each Program keeps a pointer to its entry. The entry with
// the empty name must stay last: ProgramFor falls back to the last program.
const std::vector<ProgramSpec>& Specs() {
    const std::vector<Property> monitor = {{"_GreenIntensity", Input::Float},
                                           {"_BackgroundIntensity", Input::Float},
                                           {"_EffectIntensity", Input::Float},
                                           {"_MainColor", Input::Color}};
    static const std::vector<ProgramSpec> specs = {
        {"Rolling/Post/GreenMonitor", kMonitorFragment, monitor},
        {"Rolling/Post/ColorMonitor", kMonitorFragment, monitor},
        {"Rolling/Post/ColorOffset",
         kColorOffsetFragment,
         {{"_VertOffset", Input::Float},
          {"_HoriOffset", Input::Float},
          {"_ColorDistance", Input::Float},
          {"_BlendEffect", Input::Float}}},
        {"Rolling/Post/ScanLines",
         kScanLinesFragment,
         {{"_LineColor", Input::Color},
          {"_LineBlend", Input::Float},
          {"_LineVertFreq", Input::Float},
          {"_VerticalOffset", Input::Float}}},
        {"Hollowfen/ImageOverlay",
         kOverlayFragment,
         {{"_MaskTex", Input::Texture}, {"_MaskBlend", Input::Float}, {"_MaskSize", Input::Float}}},
        {"", kTintFragment, {{"_Color", Input::Color}}},
    };
    return specs;
}

}  // namespace

struct GlPostEffects::Program {
    const ProgramSpec* spec = nullptr;
    GlProgram gl;
};

GlPostEffects::GlPostEffects(TextureSource textures) : m_textures(std::move(textures)) {
    m_ok = true;
    for (const ProgramSpec& spec : Specs()) {
        auto program = std::make_unique<Program>();
        program->spec = &spec;
        const std::string name = spec.shader.empty() ? std::string("post tint") : std::string(spec.shader);
        // Build stands before m_ok in the condition, so the remaining programs are still built
        // after one fails, and a failure is not overwritten by a later success.
        m_ok = program->gl.Build(name.c_str(), kPassVertex, spec.fragment) && m_ok;
        m_programs.push_back(std::move(program));
    }
    // The pass reads no vertex attributes, but a core profile context draws nothing unless a
    // vertex array is bound.
    glGenVertexArrays(1, &m_vao);
    if (!m_ok) Log::Error("renderer: an image effect's program did not build; effects are not drawn");
}

GlPostEffects::~GlPostEffects() {
    if (m_copy) glDeleteTextures(1, &m_copy);
    if (m_vao) glDeleteVertexArrays(1, &m_vao);
}

GlPostEffects::Program* GlPostEffects::ProgramFor(const Material& material) {
    const std::string_view shader = material.shader ? std::string_view(material.shader->name) : "";
    for (const auto& program : m_programs)
        if (program->spec->shader == shader) return program.get();
    return m_programs.back().get();
}

// A pass must not sample the image it is drawing into, so it reads from this copy. On return the
// framebuffer is still bound, and Run draws into it.
void GlPostEffects::CopyPicture(GLuint framebuffer, int width, int height) {
    // GL_FRAMEBUFFER binds for reading and drawing at once: the copy below needs the first, the
    // pass the second.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (!m_copy) glGenTextures(1, &m_copy);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_copy);
    // Storage is made anew only when the size changes; calls that alternate between two sizes
    // allocate every time.
    if (m_copyWidth != width || m_copyHeight != height) {
        m_copyWidth = width;
        m_copyHeight = height;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps, and without them the texture would be
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Lookups shifted past the border, as in the colour offset, repeat the edge pixel and do
        // not wrap to the other side.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
}

void GlPostEffects::Run(const Material& material, GLuint framebuffer, int width, int height) {
    if (!m_ok || width <= 0 || height <= 0) return;
    Program* program = ProgramFor(material);
    // The stand-in's white changes nothing: no pass.
    if (program->spec->shader.empty() && material.color() == Color::white()) return;
    // Must come before the draw, which overwrites the picture.
    CopyPicture(framebuffer, width, height);

    glViewport(0, 0, width, height);
    // Any of these left on by earlier drawing could reject, cut or blend the triangle. With the
    // depth test off, depth is not written either.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    // glUniform calls act on the program in use, so this precedes them all.
    program->gl.Use();
    glUniform1i(program->gl.Uniform("uSource"), 0);
    glUniform2f(program->gl.Uniform("uResolution"), float(width), float(height));
    // Unscaled: the grain keeps moving while a run is paused.
    glUniform1f(program->gl.Uniform("uTime"), Time::unscaledTime());
    // Unit 0 holds the picture's copy, so the effect's own textures start at 1.
    int unit = 1;
    for (const Property& property : program->spec->properties) {
        const GLint at = program->gl.Uniform(property.name);
        switch (property.input) {
            case Input::Float:
                glUniform1f(at, material.GetFloat(property.name));
                break;
            case Input::Color: {
                const Color c = material.GetColor(property.name);
                glUniform4f(at, c.r, c.g, c.b, c.a);
                break;
            }
            case Input::Texture: {
                // The device's copy is made on its own unit: making it binds it.
                glActiveTexture(GLenum(GL_TEXTURE0 + unit));
                const auto texture = material.GetTexture(property.name);
                // A property with no texture set still asks m_textures, with null, so the function
                // given to the constructor has to accept null.
                glBindTexture(GL_TEXTURE_2D, m_textures(texture ? texture.get() : nullptr));
                glUniform1i(at, unit);
                ++unit;
                break;
            }
        }
    }
    // The loop may leave a higher unit active. With a mask on unit 1, binding the copy without
    // this switch would replace the mask.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_copy);
    glBindVertexArray(m_vao);
    // Vertex numbers 0, 1 and 2 give vUv (0,0), (2,0) and (0,2), that is positions (-1,-1), (3,-1)
    // and (-1,3). The triangle covers the whole viewport, where vUv runs from 0 to 1.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    // The depth test is on afterwards whatever it was before, while blending, scissor and culling
    // stay off and the viewport stays changed: later drawing has to set what it needs.
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine::sdl
