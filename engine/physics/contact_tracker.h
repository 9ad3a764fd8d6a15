#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Collider;

// Two colliders that touch; `first` is the one that joined the physics world earlier.
struct Contact {
    Collider* first = nullptr;
    Collider* second = nullptr;
};

// Tells which touching pairs began in a step: those that touch now and did not at the end of the
// previous step. Pairs are known by the colliders' physics serials, never by address, so a
// collider that left the world (and its memory) simply drops out, and one that comes back enters
// anew. Contacts come out sorted by the serials of both colliders: a stable order that follows
// the order in which the colliders appeared.
class ContactTracker {
public:
    ContactTracker();
    void beginStep() { touching_.clear(); }
    void touch(Collider& a, Collider& b);
    void finishStep();
    // The contacts that began in the last finished step; valid until the next step.
    const std::vector<Contact>& begun() const { return begun_; }
    void clear();

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Touch {
        Key key;
        Contact contact;
    };

    std::vector<Touch> touching_;
    std::vector<Key> previous_;
    std::vector<Key> scratch_;
    std::vector<Contact> begun_;
};

}  // namespace engine
