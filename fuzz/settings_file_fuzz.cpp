// The stored-settings reader, given arbitrary bytes as the content of settings.db: opening never
// crashes, always leaves a usable store (a damaged file is salvaged and dropped for a fresh one),
// and the store takes a write afterwards. The bytes are opened as an image in memory, through the
// same checks and salvage as a file, so that an execution costs no file, journal or thread.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/store/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log log;
    log.setEchoToStandardError(false);
    std::string said;
    log.addSink([&said](std::string_view line) { said.append(line).append("\n"); });
    engine::SettingsFile::Values values;
    engine::SettingsFile::Keys unwritten;
    const auto file =
        engine::SettingsFile::openImage({reinterpret_cast<const char*>(data), size}, log, values, unwritten);
    if (!file) {  // memory can always hold a fresh database
        std::fputs(said.c_str(), stderr);
        __builtin_trap();
    }
    // What was salvaged goes into the fresh database, and so does a value of the game's.
    const auto coins = values.find("TotalCoins");
    const int* held = coins == values.end() ? nullptr : std::get_if<int>(&coins->second);
    values.insert_or_assign("TotalCoins", (held ? *held / 2 : 0) + 1);
    unwritten.insert("TotalCoins");
    std::string error;
    engine::SettingsFile::Keys skipped;
    if (!file->write(values, unwritten, error, skipped)) {
        std::fputs((said + "write: " + error + "\n").c_str(), stderr);
        __builtin_trap();
    }
    return 0;
}
