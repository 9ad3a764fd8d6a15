#pragma once
#include <string>

#include "engine/core/core.h"

namespace framework {

// A tag carrying an identifier string.
class ID : public engine::Component {
public:
    std::string _ID;
    const std::string& GetID() const { return _ID; }
};

}  // namespace framework
