#pragma once
#include "engine/core/inspector.h"
#include "framework/actions/c_action.h"

namespace framework {

// What every interpolating action shares: it reads its property at runAction, walks it along the
// straight line to the destination at a constant rate, lands exactly on the destination, and
// follows one of three rules for a _Duration of 0 or less. An action supplies only a read and a
// write of its property (and where its start and destination are kept); how it differs from the
// others is said once, in its Rules.
//
// A target that is absent (never set, or destroyed) is the same for all: runAction does nothing,
// and a running tween stops writing but still advances and completes, so a sequence it belongs to
// goes on.
template <class Value>
class TweenAction : public CAction {
public:
    void runAction() override {
        if (!hasTarget()) return;
        runFrom(read());
    }

    void setCompletion(float completion) override {
        if (rules_.completionSetsProgress) mfMagnitudeDisplacement = completion;
        if (!hasTarget()) return;
        if (!rules_.writesAStillLine && mfDistanceMagnitude <= 0) return;
        write(valueAt(completion));
    }

    void describe(engine::Inspector& inspector) const override {
        CAction::describe(inspector);
        inspector.field("progress", mfMagnitudeDisplacement);
        inspector.field("destination", destinationValue());
    }

protected:
    enum class ZeroDuration {
        LandAtOnce,            // sets the destination and completes inside runAction
        CompleteInFirstFrame,  // the rate is infinite (negative: the progress falls for ever)
        RunWithoutEnd,         // the rate is 0
    };
    struct Rules {
        ZeroDuration zeroDuration = ZeroDuration::LandAtOnce;
        // Colours write their start each frame when they have nowhere to go; transforms are left alone.
        bool writesAStillLine = false;
        // A falling progress (a negative _Duration) writes nothing instead of extrapolating.
        bool holdsBelowZero = false;
        // A run with nowhere to go keeps the progress of the previous run.
        bool keepsProgressOnAStillLine = false;
        // setCompletion from an owner moves the progress too.
        bool completionSetsProgress = false;
    };

    explicit TweenAction(Rules rules) : rules_(rules) {}

    // The property. hasTarget guards every read and write.
    virtual bool hasTarget() const = 0;
    virtual Value read() const = 0;
    virtual void write(const Value& value) = 0;
    // Where the action keeps its start and destination (its own public fields).
    virtual Value& startValue() = 0;
    virtual const Value& destinationValue() const = 0;
    // The zero-duration landing; the run writes through write.
    virtual void land(const Value& destination) { write(destination); }
    // The value at progress `completion`: on the straight line by default.
    virtual Value valueAt(float completion) {
        return pointAt(startValue(), mvNormalized, mfDistanceMagnitude, completion, destinationValue());
    }
    // The progress step of a frame before the rate is applied.
    virtual float tweenStep() const { return frameStep(); }

    // Starts the run from `start` (read from the target, or given).
    void runFrom(const Value& start) {
        startValue() = start;
        if (rules_.zeroDuration == ZeroDuration::LandAtOnce && _Duration <= 0) {
            land(destinationValue());
            OnActionComplete();
            return;
        }
        mfRate = rules_.zeroDuration == ZeroDuration::RunWithoutEnd && _Duration == 0 ? 0 : 1 / _Duration;
        const Value difference = destinationValue() - start;
        mfDistanceMagnitude = glm::length(difference);
        mvNormalized = unitDirection(difference, mfDistanceMagnitude);
        if (!rules_.keepsProgressOnAStillLine || mfDistanceMagnitude > 0) mfMagnitudeDisplacement = 0;
        meState = ActionState::ActionRun;
    }

    void update() override {
        if (!_SelfUpdate || meState != ActionState::ActionRun) return;
        const float step = tweenStep();
        if (rules_.holdsBelowZero && mfMagnitudeDisplacement + step * mfRate < 0) {
            mfMagnitudeDisplacement += step * mfRate;
            return;
        }
        advance(mfMagnitudeDisplacement, mfRate, step);
    }

    // The unit direction of a difference of the given length; zero for a distance too short to
    // travel, which then stays at its start.
    static Value unitDirection(Value difference, float length) {
        return length > kShortestDistance ? difference / length : Value(0);
    }
    static constexpr float kShortestDistance = 0.00001f;

    // The value at progress `completion` on the line from `start` along the unit `direction`.
    // Progress 1 gives `destination` itself: the unit direction times the length rounds, often by
    // an ulp off the difference it came from, and an action must end exactly where it was sent. A
    // line too short to travel has no direction and stays at its start, even at the end.
    static Value pointAt(Value start, Value direction, float length, float completion, Value destination) {
        if (completion == 1 && length > kShortestDistance) return destination;
        return start + direction * (length * completion);
    }

    float mfRate = 0;
    float mfDistanceMagnitude = 0;
    float mfMagnitudeDisplacement = 0;  // the progress: 0 at the start, 1 at the destination
    Value mvNormalized{0};

private:
    Rules rules_;
};

}  // namespace framework
