#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string TypeName::of(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Namespaces add nothing to a diagnostic: "game::GameManager" reads as "GameManager".
    const auto colon = name.rfind("::");
    if (colon != std::string::npos && name.find('<') == std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace engine
