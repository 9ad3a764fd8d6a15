#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class ShaderProgram;

// What one camera draws in one pass, sorted and merged into instanced batches: opaque surfaces
// grouped by shader, material and mesh (so a hundred obstacles that share a mesh and material cost
// one draw call), then blended surfaces from far to near. The model matrices of all batches lie in
// one array, batch after batch, ready for a single upload.
class RenderQueue {
public:
    struct Item {
        const MeshRef* mesh;
        const Material* material;
        ShaderProgram* program;
        Mat4 model;
        float depth;  // view-space distance along the camera's axis
        std::size_t order = 0;  // place among the items added, set by add()
    };
    struct Batch {
        const MeshRef* mesh;
        const Material* material;
        ShaderProgram* program;
        std::size_t firstInstance;
        std::size_t instanceCount;
    };

    RenderQueue();

    void clear();
    void add(const Item& item);
    // Sorts and batches what was added.
    void finish();

    const std::vector<Batch>& opaque() const { return opaqueBatches_; }
    const std::vector<Batch>& blended() const { return blendedBatches_; }
    const std::vector<Mat4>& instances() const { return instances_; }

private:
    void batch(const std::vector<Item>& items, std::vector<Batch>& batches);

    std::vector<Item> opaqueItems_;
    std::vector<Item> blendedItems_;
    std::vector<Batch> opaqueBatches_;
    std::vector<Batch> blendedBatches_;
    std::vector<Mat4> instances_;
};

}  // namespace engine
