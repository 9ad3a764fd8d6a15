#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Thrown when code reaches through a reference whose target is absent (never set, or destroyed).
// The engine catches it around every callback, reports it once and goes on with the next callback.
class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
