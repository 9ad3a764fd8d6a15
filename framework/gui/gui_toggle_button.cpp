/*
 * Keeps one selection index and mirrors it in the scene object's name and, when a key is given, in
 * the stored settings. Start sets up the states and restores the saved index; after that the next
 * and previous steps work out a wrapped index and hand it to select, which records it everywhere.
 */
#include "framework/gui/gui_toggle_button.h"

#include "engine/core/inspector_reference.h"
#include "engine/store/settings.h"
#include "engine/ui/image.h"

namespace framework {

int GUIToggleButton::stateCount() const {
    // Without a picture array the states are the names: counting none would make every step a
    // division by zero.
    return _TextureForState ? static_cast<int>(_TextureForState->size()) : static_cast<int>(_StateNames.size());
}

void GUIToggleButton::start() {
    mstrObjectName = object().name();
    // An image without a picture array gives a button of one state named after the object,
    // replacing the names given. With a count of 1, next and previous change nothing.
    if (!_TextureForState && sibling<engine::Image>()) {
        _TextureForState = std::vector<std::shared_ptr<Sprite>>(1);
        _StateNames = {mstrObjectName};
    } else if (!_StateNames.empty()) {
        mstrObjectName = _StateNames[0];
        object().setName(mstrObjectName);
    }

    if (!_settingForStorage.empty()) {
        engine::Settings& settings = *settings_;
        int index = 0;
        if (settings.hasKey(_settingForStorage))
            index = settings.getInt(_settingForStorage);
        else
            settings.setInt(_settingForStorage, 0);
        // A saved index may come from a longer list of states, so it must fit both the state count
        // and the names; otherwise the selection stays as it was.
        if (index >= 0 && index < stateCount() && index < static_cast<int>(_StateNames.size())) {
            miCurrentSelectionIndex = index;
            mstrObjectName = _StateNames[index];
        }
    }
    updateLimits();
}

void GUIToggleButton::onNextButton() {
    const int count = stateCount();
    if (count <= 0) return;
    const int next = (miCurrentSelectionIndex + 1) % count;
    // With a single state the step lands on itself, and skipping select avoids a needless write to
    // the settings.
    if (next != miCurrentSelectionIndex) select(next);
}

void GUIToggleButton::onPreviousButton() {
    const int count = stateCount();
    if (count <= 0) return;
    int previous = miCurrentSelectionIndex - 1;
    // Wraps by a test because -1 % count stays negative in C++: of 3 states, 0 steps back to 2.
    if (previous < 0) previous = count - 1;
    if (previous != miCurrentSelectionIndex) select(previous);
}

void GUIToggleButton::select(int index) {
    miCurrentSelectionIndex = index;
    // Pictures can outnumber names; a state without a name keeps the last one used.
    if (index < static_cast<int>(_StateNames.size())) mstrObjectName = _StateNames[index];
    object().setName(mstrObjectName);
    if (!_settingForStorage.empty()) settings_->setInt(_settingForStorage, index);
    updateLimits();
}

// Puts the selected state's name back on the object without touching the selection or the
// settings.
void GUIToggleButton::toggleBackToNormalAction() {
    if (miCurrentSelectionIndex < static_cast<int>(_StateNames.size()))
        object().setName(_StateNames[miCurrentSelectionIndex]);
    else
        object().setName(mstrObjectName);
}

void GUIToggleButton::setRespondToInput(bool /*pResponds*/) {
    // Input is taken by the bound next and previous controls; there is nothing here to switch.
}

void GUIToggleButton::updateLimits() {
    if (!_EnableLimitedIndex) return;
    // Of 3 states, index 2 marks next and index 0 marks previous; a single state marks both.
    mbNextDisabled = miCurrentSelectionIndex >= stateCount() - 1;
    mbPreviousDisabled = miCurrentSelectionIndex <= 0;
}

void GUIToggleButton::describe(engine::Inspector& inspector) const {
    inspector.field("selection", miCurrentSelectionIndex);
    inspector.field("states", stateCount());
    inspector.field("limited index", _EnableLimitedIndex);
    inspector.field("responds to input", _RespondsToInput);
    inspector.field("setting for storage", _settingForStorage);
    engine::describeReference(inspector, "next button", _toggleNextButton);
    engine::describeReference(inspector, "previous button", _togglePreviousButton);
}

}  // namespace framework
