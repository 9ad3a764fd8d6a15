#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

// What a class shares among all its objects in one world (the newest of them, as an `instance`
// reference), one slot per type. The world owns its registry, so a new world begins with every
// slot fresh and nothing of an old world outlives it.
class ClassWideRegistry {
public:
    // The slot of type Slot, made (value-initialised) on first use.
    template <class Slot>
    std::shared_ptr<Slot> slot() {
        std::shared_ptr<void>& found = slots_[std::type_index(typeid(Slot))];
        if (!found) found = std::make_shared<Slot>();
        return std::static_pointer_cast<Slot>(found);
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> slots_;
};

}  // namespace engine
