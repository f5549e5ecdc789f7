// Vertices and indices on the device.
#pragma once

#include <initializer_list>
#include <span>

#include "engine/render/gl/handle.h"

namespace halvane::engine::gl {

// Bytes reach the shader as fractions of 255.
struct Attribute {
    GLint Count = 0;
    GLenum Type = GL_FLOAT;
    std::size_t Offset = 0;
};

class Geometry {
public:
    // The attributes take the shader's locations in order.
    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    // Indices have 32 bits.
    void Upload(std::span<const std::byte> vertices, std::span<const std::byte> indices, GLenum usage);
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    VertexArray _array;
    Buffer _vertices;
    Buffer _indices;
};

}  // namespace halvane::engine::gl
