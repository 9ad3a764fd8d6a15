#include "game/screens/main_menu_screen.h"

#include <fmt/format.h>

#include "engine/core/inspector_reference.h"
#include "engine/store/settings.h"
#include "game/effects/scene_load_card.h"
#include "game/managers/game_handler.h"
#include "game/managers/stored_counter.h"
#include "game/managers/stored_keys.h"
#include "game/scene_index.h"

namespace game {

void MainMenuScreen::start() {
    engine::Settings& settings = *settings_;
    if (settings.getInt(StoredKeys::kPlayMission) == 1) {
        _GiftShow->setActive(false);
        _GiftComplited->setActive(true);
    }
    if (settings.getInt(StoredKeys::kFirstInstall) == 0) {
        settings.setInt(StoredKeys::kGameMode, 1);
        settings.setInt(StoredKeys::kFirstInstall, 1);
    }
    settings.noteRange(StoredKeys::kGameMode, StoredKeys::kLowestMode, StoredKeys::kHighestMode);
    mSelectedMode = settings.getInt(StoredKeys::kGameMode);
    showModeName();
    if (mSelectedMode == 3) {
        _NextButton->object().setActive(false);
        _PreviousButton->object().setActive(true);
    } else if (mSelectedMode == 1) {
        _PreviousButton->object().setActive(false);
        _NextButton->object().setActive(true);
    }
    DislayBesAndtLastScore();
}

// A stored mode written from outside may sit at the end of the int range: the step saturates there.
void MainMenuScreen::NextButton() {
    mSelectedMode = StoredCounter::add(mSelectedMode, 1);
    settings_->setInt(StoredKeys::kGameMode, mSelectedMode);
    if (mSelectedMode == 3) _NextButton->object().setActive(false);
    DislayBesAndtLastScore();
    showModeName();
    _PreviousButton->object().setActive(true);
}

void MainMenuScreen::PreviousButton() {
    mSelectedMode = StoredCounter::add(mSelectedMode, -1);
    settings_->setInt(StoredKeys::kGameMode, mSelectedMode);
    if (mSelectedMode == 1) _PreviousButton->object().setActive(false);
    DislayBesAndtLastScore();
    showModeName();
    _NextButton->object().setActive(true);
}

void MainMenuScreen::PlayButtonClick() {
    engine().log().write("Play");
    // The menu goes on behind the card for a frame before the build begins: that frame has always
    // been part of the way into a run, and a run's first frame keeps its game time.
    SceneLoadCard::loadBehindCard(engine(), SceneIndex::kPlay, 1);
    GameHandler::instance->ButtonClickSound();
}

// A stored mode outside 1–3 (written from outside the game) names no list entry: the screen then
// shows no name and no records rather than reading past its lists.
std::string MainMenuScreen::keyOf(const std::vector<std::string>& keys, int mode) {
    return mode >= 1 && mode <= static_cast<int>(keys.size()) ? keys[static_cast<std::size_t>(mode - 1)] : std::string();
}

void MainMenuScreen::showModeName() { _ModeText->setText(keyOf(_ModeName, mSelectedMode)); }

void MainMenuScreen::DislayBesAndtLastScore() {
    const engine::Settings& settings = *settings_;
    const auto shown = [&](const std::vector<std::string>& keys) {
        const std::string key = keyOf(keys, mSelectedMode);
        const float seconds = key.empty() ? 0.0f : settings.getFloat(key);
        return fmt::format("{:.2f} Sec", seconds);
    };
    _BestTimeText->setText(shown(_BestKeys));
    _LastPlayedText->setText(shown(_LastPlayKeys));
}

void MainMenuScreen::describe(engine::Inspector& inspector) const {
    inspector.field("selected mode", mSelectedMode);
    inspector.field("mode name", keyOf(_ModeName, mSelectedMode));
    engine::describeReference(inspector, "mode text", _ModeText);
    engine::describeReference(inspector, "best time text", _BestTimeText);
    engine::describeReference(inspector, "last played text", _LastPlayedText);
    engine::describeReference(inspector, "next button", _NextButton);
    engine::describeReference(inspector, "previous button", _PreviousButton);
    engine::describeReference(inspector, "gift show", _GiftShow);
    engine::describeReference(inspector, "gift completed", _GiftComplited);
}

}  // namespace game
