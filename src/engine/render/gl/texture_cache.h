// The device's copies of textures. They hold premultiplied alpha, so that filtering leaves no dark fringes.
#pragma once

#include <unordered_map>

#include "engine/render/gl/handle.h"
#include "engine/render/texture.h"

namespace halvane::engine::gl {

class TextureCache {
public:
    // Uploads what has changed. Null, or an empty texture, binds plain white.
    void Bind(const Texture* texture, GLint wrap);
    // Frees the copies of textures that are gone.
    void Sweep();
    int Count() const { return int(_copies.size()); }

private:
    struct Copy {
        LifeWatch Original;
        TextureName Name;
        Vector2 Size{};
    };

    void Upload(const Texture& texture, Texture::RowRange rows);

    std::unordered_map<const Texture*, Copy> _copies;
    std::vector<Pixel> _premultiplied;
    Texture _white{1, 1, {255, 255, 255, 255}};
};

}  // namespace halvane::engine::gl
