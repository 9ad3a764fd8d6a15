// Writes the game's synthesised sounds into a folder of the build's assets:
//   sound_synth FOLDER
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "tools/sound_synth/music.h"
#include "tools/sound_synth/sound_effects.h"
#include "tools/sound_synth/wav_file.h"

namespace {

struct Sound {
    const char* name;
    std::function<tools::SampleBuffer()> make;
};

const Sound kSounds[] = {
    {"click", tools::SoundEffects::click},       {"button_press", tools::SoundEffects::buttonPress},
    {"countdown", tools::SoundEffects::countdown}, {"crash", tools::SoundEffects::crash},
    {"music_menu", tools::Music::menu},          {"music_run", tools::Music::run},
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
        const std::filesystem::path file = folder / (std::string(sound.name) + ".wav");
        std::string failure;
        if (!tools::WavFile::write(sound.make(), file, failure)) {
            std::fprintf(stderr, "sound_synth: cannot write %s: %s\n", file.c_str(), failure.c_str());
            return 1;
        }
    }
    return 0;
}
