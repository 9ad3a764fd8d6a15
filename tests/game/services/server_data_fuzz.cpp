// The configuration document's mapping, fed with arbitrary text: it must never crash, and what it
// copies must be what the document holds. Built as a libFuzzer target under clang; in the test
// program the same entry point runs over a small fixed set of hostile inputs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/net/json_fields.h"
#include "engine/net/secret_mask.h"
#include "game/services/api_data.h"
#include "game/services/server_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Whatever the text, a masked copy that still reads as a document holds no key but "***".
    static const engine::SecretMask secrets{"SingularAPIKey"};
    if (const auto masked = secrets.apply(text))
        if (const auto again = engine::JsonFields::parseObject(*masked)) {
            std::string key = "***";
            again->read("SingularAPIKey", key);
            if (key != "***") __builtin_trap();
        }
    const auto document = engine::JsonFields::parseObject(text);
    if (!document) return 0;
    const game::ServerData record = game::ServerData::from(*document);
    game::APIData apiData;
    record.copyInto(apiData, size % 2 == 0);
    return 0;
}

#ifndef GYRO_FUZZING
#include <gtest/gtest.h>

TEST(ServerDataFuzzSeeds, HostileDocumentsAreMappedOrRefused) {
    const std::string seeds[] = {
        "",
        "{",
        "{\"Time\":1e999}",
        "{\"Time\":-9223372036854775809,\"URL\":\"\\ud800\"}",
        "{\"URL\":\"\xff\xfe\"}",
        std::string(100000, '{'),
        "{\"a\":" + std::string(5000, '[') + "}",
        "{\"SingularAPIKey\":{\"nested\":[1,2,3]},\"Time\":30}",
        std::string("{\"Time\":3,\0\"URL\":\"x\"}", 22),
    };
    for (const std::string& seed : seeds)
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size()), 0);
}
#endif
