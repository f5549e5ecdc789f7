/*
 * Keeps a vertex array with its vertex and index buffers. The constructor records the layout and
 * the index buffer in the array, so Upload and Draw only have to bind that to get both back.
 */
#include "engine/render/gl/geometry.h"

namespace halvane::engine::gl {

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalised, so a byte of 255 arrives as 1.0.
        glVertexAttribPointer(location++, attribute.Count, attribute.Type, attribute.Type != GL_FLOAT,
                              GLsizei(vertexSize), reinterpret_cast<const void*>(attribute.Offset));
    }
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const std::byte> indices, GLenum usage) {
    glBindVertexArray(_array);
    // Unlike the index buffer, this binding is not part of the vertex array and must be renewed.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices), indices.data(), usage);
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(_array);
    // The offset counts bytes: index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)));
}

}  // namespace halvane::engine::gl
