/*
 * Compiles a vertex and a fragment source, links them into one GL program and remembers where its
 * uniforms are. Build leaves m_id at 0 when a stage or the link fails, and Uniform asks GL for a
 * name the first time and answers from the map afterwards.
 */
#include "engine/backend/sdl/GlProgram.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {
GLuint Compile(const char* name, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so log.data() is a terminated string even when the driver has no
    // log.
    std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    Log::Error(std::string("renderer: the ") + name + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") +
               " shader does not compile: " + log.data());
    glDeleteShader(shader);
    return 0;
}
}  // namespace

GlProgram::~GlProgram() {
    if (m_id) glDeleteProgram(m_id);
}

bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before either is checked, so one run logs the errors of both.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    m_id = glCreateProgram();
    glAttachShader(m_id, vs);
    glAttachShader(m_id, fs);
    glLinkProgram(m_id);
    // An attached shader is only marked here; GL frees it along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(m_id, GL_LINK_STATUS, &ok);
    if (ok) return true;
    char log[1024] = {};
    glGetProgramInfoLog(m_id, sizeof log, nullptr, log);
    Log::Error(std::string("renderer: the ") + name + " program does not link: " + log);
    glDeleteProgram(m_id);
    m_id = 0;
    return false;
}

GLint GlProgram::Uniform(const std::string& name) {
    auto it = m_uniforms.find(name);
    if (it != m_uniforms.end()) return it->second;
    GLint location = glGetUniformLocation(m_id, name.c_str());
    // A name the program lacks is kept too, as -1, a location that glUniform calls silently
    // ignore.
    m_uniforms.emplace(name, location);
    return location;
}

}  // namespace engine::sdl
