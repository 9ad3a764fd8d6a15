// Writes the game's synthesised sounds into a folder of the build's assets, short ones as WAV and
// long ones as Ogg Vorbis (SoundWriter's rule):
//   sound_synth FOLDER
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "tools/sound_synth/music.h"
#include "tools/sound_synth/sound_effects.h"
#include "tools/sound_synth/sound_writer.h"

namespace {

struct Sound {
    const char* name;
    std::function<tools::SampleBuffer()> make;
};

const Sound kSounds[] = {
    {"click", tools::SoundEffects::click},       {"button_press", tools::SoundEffects::buttonPress},
    {"countdown", tools::SoundEffects::countdown}, {"crash", tools::SoundEffects::crash},
    {"whoosh", tools::SoundEffects::whoosh},      {"music_menu", tools::Music::menu},
    {"music_run", tools::Music::run},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_synth FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const Sound& sound : kSounds) {
        const tools::SampleBuffer samples = sound.make();
        const std::filesystem::path file =
            folder / (std::string(sound.name) + "." + tools::SoundWriter::extensionFor(samples));
        // The same sound in the other format, left by an older build, would be found instead.
        for (const char* stale : {".wav", ".ogg"})
            if (file.extension() != stale) std::filesystem::remove(folder / (std::string(sound.name) + stale), error);
        std::string failure;
        if (!tools::SoundWriter::write(samples, file, failure)) {
            std::fprintf(stderr, "sound_synth: cannot write %s: %s\n", file.c_str(), failure.c_str());
            return 1;
        }
    }
    return 0;
}
