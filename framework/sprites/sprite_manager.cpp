/*
 * Batches its sprites into one mesh. AddSprite and RemoveSprite edit the list; each update
 * advances the animations, then checks dirty flags and the clients' change stamps to decide
 * whether rebuild must fill the mesh anew. The mesh object made in onCreate is refilled in place,
 * so the renderer keeps the one it was given.
 */
#include "framework/sprites/sprite_manager.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"

namespace framework {

void SpriteManager::onCreate() {
    mesh_ = std::make_shared<engine::Mesh>("sprites", std::vector<engine::Vertex>{}, std::vector<std::uint32_t>{});
    if (!_Material) {
        _Material = std::make_shared<engine::Material>("unlit");
        _Material->blend = engine::Material::Blend::Transparent;
    }
    auto* renderer = sibling<engine::MeshRenderer>();
    if (!renderer) renderer = &object().add<engine::MeshRenderer>();
    renderer->setMesh(mesh_);
    renderer->setMaterial(_Material);
}

engine::Vec2 SpriteManager::textureSize() const {
    const auto& texture = _Material ? _Material->mainTexture() : nullptr;
    // Both pixel conversions divide by this size, so they need a material with a main texture and
    // throw without one.
    if (!texture) throw engine::MissingReference("the sprite manager's material has no main texture");
    return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

engine::Vec2 SpriteManager::PixelSpaceToUVSpace(int x, int y) const {
    const engine::Vec2 size = textureSize();
    return {static_cast<float>(x) / size.x, static_cast<float>(y) / size.y};
}

// In a texture 256 pixels high, row 64 from the top becomes v = 1 - 64 / 256 = 0.75.
engine::Vec2 SpriteManager::PixelCoordToUVCoord(int x, int y) const {
    const engine::Vec2 size = textureSize();
    return {static_cast<float>(x) / size.x, 1.0f - static_cast<float>(y) / size.y};
}

std::shared_ptr<Sprite> SpriteManager::AddSprite(engine::SceneObject* client, engine::Vec2 size) {
    auto sprite = std::make_shared<Sprite>();
    sprite->client = client;
    sprite->setSize(size);
    sprites_.push_back(sprite);
    structureChanged_ = true;
    return sprite;
}

void SpriteManager::RemoveSprite(const std::shared_ptr<Sprite>& sprite) {
    const auto before = sprites_.size();
    std::erase(sprites_, sprite);
    // Removing an unknown sprite asks for no rebuild, while a change already pending is kept.
    structureChanged_ = structureChanged_ || sprites_.size() != before;
}

void SpriteManager::update() {
    const float deltaTime = engine().time().deltaTime();
    bool changed = structureChanged_;
    // New slots start with all bits set, which differs from the 0 of a sprite without a client.
    clientStamps_.resize(sprites_.size(), ~std::uint64_t{0});
    for (std::size_t i = 0; i < sprites_.size(); ++i) {
        Sprite& sprite = *sprites_[i];
        // Advancing comes first, because a new animation frame sets the dirty flag read below.
        sprite.advance(deltaTime);
        const engine::SceneObject* client = sprite.client.get();
        const std::uint64_t stamp = client ? client->transform().changeStamp() : 0;
        changed = changed || sprite.dirty || stamp != clientStamps_[i];
        // Stored even once a change is found, so that the next frame compares with current stamps.
        clientStamps_[i] = stamp;
    }
    if (changed) rebuild();
}

void SpriteManager::rebuild() {
    std::vector<engine::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(sprites_.size() * 4);
    indices.reserve(sprites_.size() * 6);
    const engine::Mat4 toLocal = transform().worldToLocal();
    for (const auto& sprite : sprites_) {
        // Cleared for hidden sprites too, otherwise one of them would force a rebuild every frame.
        sprite->dirty = false;
        if (sprite->hidden()) continue;
        const engine::SceneObject* client = sprite->client.get();
        // Vertices are in the manager's own space, so the client's world placement is taken back
        // through the manager's transform.
        const engine::Mat4 placement = client ? toLocal * client->transform().localToWorld() : engine::Mat4(1);
        const engine::Vec2 half = sprite->size() * 0.5f;
        const engine::Vec2 uv = sprite->uvOffset();
        const engine::Vec2 uvSize = sprite->uvSize();
        // Counted from the vertices written, not the place in the list, as hidden sprites write
        // none. The second visible sprite has base 4 and indices 4 6 5 4 7 6.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        // Corners run lower left, lower right, upper right, upper left, and uvs must keep the same
        // order.
        const engine::Vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
        const engine::Vec2 uvs[4] = {uv, uv + engine::Vec2(uvSize.x, 0), uv + uvSize, uv + engine::Vec2(0, uvSize.y)};
        for (int corner = 0; corner < 4; ++corner) {
            engine::Vertex vertex;
            vertex.position = engine::Vec3(placement * engine::Vec4(corners[corner], 0, 1));
            vertex.normal = {0, 0, -1};
            vertex.uv = uvs[corner];
            vertex.color = sprite->color();
            vertices.push_back(vertex);
        }
        for (const std::uint32_t index : {0u, 2u, 1u, 0u, 3u, 2u}) indices.push_back(base + index);
    }
    mesh_->replace(std::move(vertices), std::move(indices));
    structureChanged_ = false;
}

}  // namespace framework
