#pragma once
#include <memory>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "framework/sprites/sprite.h"

namespace framework {

// Draws many textured quads from one material in one mesh (one draw call). Sprites face the
// reader (the manager's x-y plane) and follow their client objects; the mesh is rebuilt only when
// a sprite changed or moved.
class SpriteManager : public engine::Component {
public:
    engine::MaterialRef _Material;

    const engine::MaterialRef& material() const { return _Material; }
    // (x / W, y / H) for the main texture's width W and height H in pixels.
    engine::Vec2 PixelSpaceToUVSpace(int x, int y) const;
    // (x / W, 1 − y / H): pixel rows count from the top of the texture, UV v from the bottom.
    engine::Vec2 PixelCoordToUVCoord(int x, int y) const;

    std::shared_ptr<Sprite> AddSprite(engine::SceneObject* client, engine::Vec2 size);
    void RemoveSprite(const std::shared_ptr<Sprite>& sprite);
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }
    const engine::MeshRef& mesh() const { return mesh_; }

protected:
    void onCreate() override;
    void update() override;

private:
    engine::Vec2 textureSize() const;
    void rebuild();

    std::vector<std::shared_ptr<Sprite>> sprites_;
    engine::MeshRef mesh_;
    std::vector<std::uint64_t> clientStamps_;
    bool structureChanged_ = true;
};

}  // namespace framework
