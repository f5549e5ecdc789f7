/*
 * Computes smooth normals for a mesh and joins a transformed copy of one mesh to another, keeping
 * each channel either empty or as long as the vertex list.
 */
#include "engine/render/mesh.h"

#include "engine/math/math.h"

namespace halvane::engine {
namespace {

template <class T>
void AppendChannel(std::vector<T>& channel, const std::vector<T>& added, std::size_t before, std::size_t after,
                   const T& fallback) {
    if (channel.empty() && added.empty()) return;
    // If only the added mesh has colours, 3 vertices here and 2 there give 3 fallbacks followed by
    // its 2.
    channel.resize(before, fallback);
    channel.insert(channel.end(), added.begin(), added.end());
    channel.resize(after, fallback);
}

}  // namespace

void Mesh::RecalculateNormals() {
    Normals.assign(Vertices.size(), Vector3(0));
    for (std::size_t first = 0; first + 2 < Triangles.size(); first += 3) {
        const auto a = std::size_t(Triangles[first]), b = std::size_t(Triangles[first + 1]),
                   c = std::size_t(Triangles[first + 2]);
        // Left unnormalised, as its length is twice the triangle's area, which is the weight. A
        // bad index throws here, before the unchecked access below.
        const Vector3 normal = glm::cross(Vertices.at(b) - Vertices.at(a), Vertices.at(c) - Vertices.at(a));
        for (const std::size_t corner : {a, b, c}) Normals[corner] += normal;
    }
    for (Vector3& normal : Normals) normal = glm::length(normal) > 0 ? glm::normalize(normal) : kUp;
}

void Mesh::Append(const Mesh& other, const Matrix4& transform) {
    const std::size_t before = Vertices.size(), after = before + other.Vertices.size();
    for (const Vector3& vertex : other.Vertices) Vertices.emplace_back(transform * Vector4(vertex, 1));
    for (const int index : other.Triangles) Triangles.push_back(int(before) + index);

    // The inverse transpose keeps normals at right angles to the surface under an uneven scale.
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
    std::vector<Vector3> normals = other.Normals;
    for (Vector3& normal : normals) normal = Normalized(normalTransform * normal);
    AppendChannel(Normals, normals, before, after, kUp);
    AppendChannel(Uvs, other.Uvs, before, after, Vector2(0));
    AppendChannel(Colors, other.Colors, before, after, kWhite);
}

}  // namespace halvane::engine
