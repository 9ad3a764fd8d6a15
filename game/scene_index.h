#pragma once

namespace game {

// The game's scenes by build index; every scene change is a full load of one of them.
class SceneIndex {
public:
    static constexpr int kBoot = 0;
    static constexpr int kMenu = 1;
    static constexpr int kPlay = 2;
};

}  // namespace game
