#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace engine {
namespace {
// More pairs than a scene of the game ever has touching at once, so that the lists never grow
// (and allocate) in the middle of play when one more pair touches than ever before.
constexpr std::size_t kPairsReserved = 256;
}  // namespace

ContactTracker::ContactTracker() {
    touching_.reserve(kPairsReserved);
    previous_.reserve(kPairsReserved);
    scratch_.reserve(kPairsReserved);
    begun_.reserve(kPairsReserved);
}

void ContactTracker::touch(Collider& a, Collider& b) {
    const bool aFirst = a.physicsSerial() < b.physicsSerial();
    Collider& first = aFirst ? a : b;
    Collider& second = aFirst ? b : a;
    touching_.push_back({{first.physicsSerial(), second.physicsSerial()}, {&first, &second}});
}

void ContactTracker::finishStep() {
    // A pair touching at several points (or through several manifolds) counts once.
    std::sort(touching_.begin(), touching_.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
    touching_.erase(std::unique(touching_.begin(), touching_.end(),
                                [](const Touch& x, const Touch& y) { return x.key == y.key; }),
                    touching_.end());

    begun_.clear();
    scratch_.clear();
    for (const Touch& touch : touching_) {
        if (!std::binary_search(previous_.begin(), previous_.end(), touch.key)) begun_.push_back(touch.contact);
        scratch_.push_back(touch.key);
    }
    std::swap(previous_, scratch_);
}

void ContactTracker::clear() {
    touching_.clear();
    previous_.clear();
    scratch_.clear();
    begun_.clear();
}

}  // namespace engine
