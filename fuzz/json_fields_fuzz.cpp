// The JSON field reader through its public entry point: any text is an object or a refusal, and
// reading fields out of an object never throws.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/net/json_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto document = engine::JsonFields::parseObject(text);
    if (!document) return 0;
    int number = 0;
    std::string word;
    for (const std::string_view name : {"Time", "URL", "", "a"}) {
        document->read(name, number);
        document->read(name, word);
    }
    return 0;
}
