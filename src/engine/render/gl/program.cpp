/*
 * Compiles two shader stages, links them into a program and remembers where its uniforms are. Only
 * the link status is checked, because a stage that did not compile makes linking fail as well; the
 * exception then carries the remarks of both stages and the linker's log.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <stdexcept>
#include <string>

namespace halvane::engine::gl {
namespace {

// Returns the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, const char* preamble, const char* source) {
    // Lower precisions only cost conversions on a software rasteriser.
    const std::array parts{"#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n", preamble, source};
    const GLuint shader = glCreateShader(stage);
    // The version line has to come first, so the preamble follows it. Null lengths mean that the
    // strings end at their terminators.
    glShaderSource(shader, GLsizei(parts.size()), parts.data(), nullptr);
    glCompileShader(shader);
    std::array<char, 512> remarks{};
    glGetShaderInfoLog(shader, GLsizei(remarks.size()), nullptr, remarks.data());
    glAttachShader(program, shader);
    // This only marks the shader while it is attached; detaching it later frees it.
    glDeleteShader(shader);
    return remarks.data();
}

// A linked program does not need them, and the driver frees them only once they are detached.
void DropShaders(GLuint program) {
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, GLsizei(shaders.size()), nullptr, shaders.data());
    for (const GLuint shader : shaders) glDetachShader(program, shader);
}

}  // namespace

Program::Program(const char* vertexSource, const char* fragmentSource, const char* preamble) : _id(glCreateProgram()) {
    std::string remarks = Attach(_id, GL_VERTEX_SHADER, preamble, vertexSource);
    remarks += Attach(_id, GL_FRAGMENT_SHADER, preamble, fragmentSource);
    glLinkProgram(_id);

    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked) {
        DropShaders(_id);
        return;
    }
    std::array<char, 512> log{};
    glGetProgramInfoLog(_id, GLsizei(log.size()), nullptr, log.data());
    // The destructor does not run when the constructor throws.
    glDeleteProgram(_id);
    throw std::runtime_error("The graphics driver refused a shader: " + remarks + log.data());
}

GLint Program::Location(const char* name) {
    // The key only points at the name's characters, hence the need for literals. A location of -1
    // is remembered too, and OpenGL ignores values set there.
    const auto [entry, isNew] = _locations.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(_id, name);
    return entry->second;
}

}  // namespace halvane::engine::gl
