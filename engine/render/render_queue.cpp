#include "engine/render/render_queue.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {
// Room for a busy camera's picture from the start: a list that grew while a run went on (more
// obstacles in view than ever before) would allocate in the middle of a frame.
constexpr std::size_t kExpectedItems = 512;
}  // namespace

RenderQueue::RenderQueue() {
    opaqueItems_.reserve(kExpectedItems);
    blendedItems_.reserve(kExpectedItems);
    opaqueBatches_.reserve(kExpectedItems);
    blendedBatches_.reserve(kExpectedItems);
    instances_.reserve(kExpectedItems);
}

void RenderQueue::clear() {
    opaqueItems_.clear();
    blendedItems_.clear();
    opaqueBatches_.clear();
    blendedBatches_.clear();
    instances_.clear();
}

void RenderQueue::add(const Item& item) {
    auto& items = item.material->blend == Material::Blend::Opaque ? opaqueItems_ : blendedItems_;
    items.push_back(item);
    items.back().order = opaqueItems_.size() + blendedItems_.size();
}

void RenderQueue::finish() {
    const auto state = [](const Item& item) {
        return std::make_tuple(item.program, item.material, item.mesh->get());
    };
    // Front to back within a state, so that near surfaces hide far ones before they are shaded.
    // Ties keep the order of adding; a plain sort with that last key is stable without the
    // temporary buffer a stable sort would allocate every frame.
    std::sort(opaqueItems_.begin(), opaqueItems_.end(), [&](const Item& a, const Item& b) {
        return std::make_tuple(state(a), a.depth, a.order) < std::make_tuple(state(b), b.depth, b.order);
    });
    std::sort(blendedItems_.begin(), blendedItems_.end(), [](const Item& a, const Item& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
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
