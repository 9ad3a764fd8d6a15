#pragma once
#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

// Draws a mesh with a material at its object's transform, while the component is enabled and its
// object active.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshRef mesh, MaterialRef material) : mesh_(std::move(mesh)), material_(std::move(material)) {}

    const MeshRef& mesh() const { return mesh_; }
    void setMesh(MeshRef mesh) { mesh_ = std::move(mesh); }
    const MaterialRef& material() const { return material_; }
    void setMaterial(MaterialRef material) { material_ = std::move(material); }

private:
    MeshRef mesh_;
    MaterialRef material_;
};

}  // namespace engine
