#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "framework/sprites/sprite_atlas_records.h"

namespace framework {

// The source of atlas frame records, read from the atlas description: one frame a line,
//   NAME LEFT BOTTOM WIDTH HEIGHT
// in pixels, the bottom edge counted in rows from the top of the atlas; '#' starts a comment.
// Lines that do not parse are skipped. Without a description every name answers none.
class SpriteAtlasDataHandler : public engine::Component {
public:
    std::string _spriteAtlastextAsset;  // the description's text

    std::optional<LoadedSpriteDataParams> getLoadedSpriteData(const std::string& strfilename) const;
    void Parse(const std::string& filename);
    void ParseWithLightWeightParser(const std::string& readText);
    std::size_t frameCount() const { return records_.size(); }

protected:
    void onCreate() override;

private:
    void ConvertAndAddToSpriteParamsList(const std::string& strFileName, const std::string& strContentParams);

    std::vector<LoadedSpriteDataParams> records_;
};

}  // namespace framework
