#pragma once
#include <SDL.h>

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The one place SDL's event queue is read (by the window module, at the start of a frame);
// every module that cares (input, UI) listens here instead of polling for itself.
class PlatformEvents {
public:
    using Listener = std::function<void(const SDL_Event&)>;

    int addListener(Listener listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void removeListener(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void dispatch(const SDL_Event& event) const {
        for (const auto& [id, listener] : listeners_) listener(event);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 0;
};

}  // namespace engine
