/*
 * Steps a label's whole number one unit at a time, up or down, until it meets the final value,
 * then stops and calls the callback. BeginAnimation reads the starting number and sets the rate;
 * update gathers progress and calls PerformAnimation for each step.
 */
#include "framework/gui/post_entry_count_up.h"

#include <charconv>

namespace framework {

namespace {
// A label whose text is not a whole number starts the count from 0.
int parsedNumber(const std::string& text, int fallback) {
    int value = fallback;
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && *begin == ' ') ++begin;
    const auto [rest, error] = std::from_chars(begin, end, value);
    // Trailing characters reject the whole text, so "12 pts" gives the fallback rather than 12.
    return error == std::errc() && rest == end ? value : fallback;
}
}  // namespace

void PostEntryCountUp::BeginAnimation() {
    mfCount = 0;
    mfRate = 1 / _Duration;
    mGUIText = sibling<engine::Label>();
    if (mGUIText) _CurrentValue = parsedNumber(mGUIText->text(), 0);
    mAnimationActive = true;
}

void PostEntryCountUp::update() {
    if (!mAnimationActive) return;
    mfCount += mfRate * step();
    if (mfCount >= _ChangeDuration) {
        PerformAnimation();
        // Progress past the threshold is dropped, so one update changes the number by one unit at
        // most.
        mfCount = 0;
    }
}

void PostEntryCountUp::PerformAnimation() {
    if (_CurrentValue < _FinalValue)
        ++_CurrentValue;
    else if (_CurrentValue > _FinalValue)
        --_CurrentValue;
    if (mGUIText) mGUIText->setText(std::to_string(_CurrentValue));
    if (_CurrentValue == _FinalValue) AnimationCompleted();
}

void PostEntryCountUp::AnimationCompleted() {
    mAnimationActive = false;
    if (_CallBack) _CallBack();
}

}  // namespace framework
