/*
 * Turns the atlas description into a list of frame records and looks them up by name. Text set on
 * the component is parsed at creation, and more can come in through Parse. Both add to the same
 * list, which is not cleared in between.
 */
#include "framework/sprites/sprite_atlas_data_handler.h"

#include <fstream>
#include <sstream>

#include "engine/platform/asset_files.h"

namespace framework {

void SpriteAtlasDataHandler::onCreate() {
    if (!_spriteAtlastextAsset.empty()) ParseWithLightWeightParser(_spriteAtlastextAsset);
}

// Searches in the order read, so the first of two records with the same name wins.
std::optional<LoadedSpriteDataParams> SpriteAtlasDataHandler::getLoadedSpriteData(const std::string& strfilename) const {
    for (const LoadedSpriteDataParams& record : records_)
        if (record._filename == strfilename) return record;
    return std::nullopt;
}

// Reads a description file from the assets' "sprites" folder.
void SpriteAtlasDataHandler::Parse(const std::string& filename) {
    std::string failure;
    if (const auto text = engine::AssetFiles::game().readText("sprites/" + filename, failure))
        ParseWithLightWeightParser(*text);
}

void SpriteAtlasDataHandler::ParseWithLightWeightParser(const std::string& readText) {
    std::istringstream lines(readText);
    std::string line;
    while (std::getline(lines, line)) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        std::string name;
        if (!(fields >> name)) continue;
        std::string rest;
        std::getline(fields, rest);
        ConvertAndAddToSpriteParamsList(name, rest);
    }
}

void SpriteAtlasDataHandler::ConvertAndAddToSpriteParamsList(const std::string& strFileName,
                                                             const std::string& strContentParams) {
    LoadedSpriteDataParams record{strFileName};
    std::istringstream numbers(strContentParams);
    // The line "ship 0 64 32 48" gives left 0, bottom 64, width 32 and height 48; fewer than four
    // numbers add no record.
    if (!(numbers >> record._iLeftPixel >> record._iBottomPixel >> record._iWidth >> record._iHeight)) return;
    if (record._iWidth < 0 || record._iHeight < 0) return;
    records_.push_back(std::move(record));
}

}  // namespace framework
