// The stored-settings reader, given a file of arbitrary bytes as settings.db: opening never
// crashes, always leaves a usable store (a damaged file is moved aside), and the store takes a
// write afterwards.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/store/settings.h"

namespace {

// One folder for the whole run, emptied before every input; in memory where the system offers it.
const std::filesystem::path& folder() {
    static const std::filesystem::path made = [] {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "gyrorun-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::atexit([] { std::filesystem::remove_all(folder()); });
        return std::filesystem::path(pattern);
    }();
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto& entry : std::filesystem::directory_iterator(folder())) std::filesystem::remove(entry.path());
    std::ofstream(folder() / "settings.db", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Log log;
    log.setEchoToStandardError(false);
    std::string said;
    log.addSink([&said](std::string_view line) { said.append(line).append("\n"); });
    engine::Settings settings(log);
    if (!settings.open(folder())) {  // the folder is writable: a fresh file can always be had
        std::fputs(said.c_str(), stderr);
        __builtin_trap();
    }
    settings.getInt("GameMode");
    settings.getFloat("Un_Easy_Best");
    settings.getString("ZQ_Controls");
    settings.setInt("TotalCoins", settings.getInt("TotalCoins") / 2 + 1);
    settings.commit();
    return 0;
}
