/*
 * Hands its mesh to the painter, with one shared default material when it has none.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/node.h"

namespace halvane::engine {

void MeshRenderer::Draw(Painter& painter) {
    static const engine::Material kPlain;
    if (Mesh) painter.DrawMesh(Mesh, Material ? *Material : kPlain, Properties, GetNode().LocalToWorld());
}

}  // namespace halvane::engine
