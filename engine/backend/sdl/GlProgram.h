#pragma once
// A linked GLSL program with its uniform locations looked up once by name.

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

namespace engine::sdl {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false (with the compiler's log) when either fails.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
    void Use() const { glUseProgram(m_id); }
    GLint Uniform(const std::string& name);
    GLuint id() const { return m_id; }

private:
    GLuint m_id = 0;
    std::unordered_map<std::string, GLint> m_uniforms;
};

}  // namespace engine::sdl
