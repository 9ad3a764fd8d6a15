#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of handlers called in the order they were added.
template <class... Args>
class Multicast {
public:
    using Handler = std::function<void(Args...)>;

    int add(Handler handler) {
        entries_.push_back({nextId_, std::move(handler)});
        return nextId_++;
    }
    void remove(int id) { std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; }); }
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    // Handlers added or removed by a handler take effect from the next invocation.
    void invoke(Args... args) const {
        const auto snapshot = entries_;
        for (const Entry& entry : snapshot) entry.handler(args...);
    }
    void operator()(Args... args) const { invoke(args...); }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> entries_;
    int nextId_ = 0;
};

}  // namespace engine
