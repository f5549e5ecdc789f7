// A linked pair of shaders.
#pragma once

#include <map>
#include <string_view>

#include "engine/math/types.h"
#include "engine/render/gl/handle.h"

namespace halvane::engine::gl {

class Program {
public:
    // The sources have no version line; `preamble` goes before both. Throws std::runtime_error with the driver's log.
    Program(const char* vertexSource, const char* fragmentSource, const char* preamble = "");
    ~Program() { glDeleteProgram(_id); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_id); }

    // The program must be in use, and the name a literal. A uniform that it does not have is ignored.
    void Set(const char* name, const Vector4& value) { glUniform4fv(Location(name), 1, &value.x); }
    void Set(const char* name, const Color& value) { Set(name, Vector4(value.r, value.g, value.b, value.a)); }
    void Set(const char* name, const Matrix4& value) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint Location(const char* name);

    GLuint _id;
    std::map<std::string_view, GLint> _locations;
};

}  // namespace halvane::engine::gl
