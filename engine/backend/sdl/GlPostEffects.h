#pragma once
// The full-screen passes of the cameras' image effects. A pass works in
// place on what the last camera drew: its picture is copied, then drawn back
// over it through the program that the material's shader names, with the
// material's values (by their property names) as the program's inputs, the
// picture's size in pixels and the unscaled seconds of the game's clock. The programs:
//
//   Rolling/Post/GreenMonitor  the picture as a green phosphor monitor's: its
//                              brightness in green, scan lines, a lit glass
//   Rolling/Post/ColorMonitor  the same in the material's "_MainColor"
//   Rolling/Post/ColorOffset   the red and blue parts pushed apart
//   Rolling/Post/ScanLines     lines across the picture that scroll
//   Hollowfen/ImageOverlay     a texture laid over the picture, tiled and
//                              moved each frame (the film's grain)
//
// A shader without a program here draws the copy multiplied by the
// material's colour (white: nothing changes).

#include <epoxy/gl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/GlProgram.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace engine::sdl {

class GlPostEffects {
public:
    // The GL name of a texture the device holds (its copy is made on need).
    using TextureSource = std::function<GLuint(const Texture*)>;

    explicit GlPostEffects(TextureSource textures);
    ~GlPostEffects();
    GlPostEffects(const GlPostEffects&) = delete;
    GlPostEffects& operator=(const GlPostEffects&) = delete;

    // False when a program did not build; passes then do nothing.
    bool ok() const { return m_ok; }
    // One pass over the framebuffer's picture of width x height pixels.
    void Run(const Material& material, GLuint framebuffer, int width, int height);

private:
    struct Program;
    Program* ProgramFor(const Material& material);
    void CopyPicture(GLuint framebuffer, int width, int height);

    TextureSource m_textures;
    std::vector<std::unique_ptr<Program>> m_programs;
    bool m_ok = false;
    GLuint m_vao = 0;
    GLuint m_copy = 0;  // the picture the pass reads
    int m_copyWidth = 0, m_copyHeight = 0;
};

}  // namespace engine::sdl
