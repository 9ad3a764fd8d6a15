#include "engine/render/render_queue.h"

#include <algorithm>
#include <tuple>

namespace engine {

void RenderQueue::clear() {
    opaqueItems_.clear();
    blendedItems_.clear();
    opaqueBatches_.clear();
    blendedBatches_.clear();
    instances_.clear();
}

void RenderQueue::add(const Item& item) {
    (item.material->blend == Material::Blend::Opaque ? opaqueItems_ : blendedItems_).push_back(item);
}

void RenderQueue::finish() {
    const auto state = [](const Item& item) {
        return std::make_tuple(item.program, item.material, item.mesh->get());
    };
    // Front to back within a state, so that near surfaces hide far ones before they are shaded.
    std::stable_sort(opaqueItems_.begin(), opaqueItems_.end(), [&](const Item& a, const Item& b) {
        return state(a) != state(b) ? state(a) < state(b) : a.depth < b.depth;
    });
    std::stable_sort(blendedItems_.begin(), blendedItems_.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });
    batch(opaqueItems_, opaqueBatches_);
    batch(blendedItems_, blendedBatches_);
}

void RenderQueue::batch(const std::vector<Item>& items, std::vector<Batch>& batches) {
    for (const Item& item : items) {
        Batch* last = batches.empty() ? nullptr : &batches.back();
        const bool joins = last && last->program == item.program && last->material == item.material &&
                           last->mesh->get() == item.mesh->get();
        if (joins)
            ++last->instanceCount;
        else
            batches.push_back({item.mesh, item.material, item.program, instances_.size(), 1});
        instances_.push_back(item.model);
    }
}

}  // namespace engine
