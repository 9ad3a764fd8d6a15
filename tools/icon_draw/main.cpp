// Draws the game's icon as PNG files, one for each size asked for:
//   icon_draw FOLDER SIZE...   writes FOLDER/SIZExSIZE/gyrorun.png
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "tools/icon_draw/ship_icon.h"

// Takes the sizes one by one, draws the icon at each and writes it as a four-channel PNG in a
// folder named after the size. Each size is checked only when its turn comes, so files for earlier
// sizes stay when a later one is refused. Wrong arguments exit with 2, a failed write with 1.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_draw FOLDER SIZE...\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (int at = 2; at < argc; ++at) {
        const int side = std::atoi(argv[at]);
        if (side < 16 || side > 4096) {
            std::fprintf(stderr, "icon_draw: %s is not a size from 16 to 4096\n", argv[at]);
            return 2;
        }
        const std::filesystem::path sized = folder / (std::to_string(side) + "x" + std::to_string(side));
        std::error_code error;
        std::filesystem::create_directories(sized, error);
        const std::filesystem::path file = sized / "gyrorun.png";
        const auto pixels = tools::ShipIcon::draw(side).pixels();
        if (!stbi_write_png(file.c_str(), side, side, 4, pixels.data(), side * 4)) {
            std::fprintf(stderr, "icon_draw: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
