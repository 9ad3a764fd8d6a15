#pragma once
#include "engine/core/core.h"

namespace framework {

// Shows how many physics steps ran per second of real time, refreshed every update interval.
class FpsScr : public engine::Component {
public:
    float _updateInterval = 0.5f;

    float fps() const { return mfFps; }

protected:
    void onCreate() override;
    void start() override;
    void physicsStep() override;
    void drawGui() override;

private:
    double mdLastInterval = 0;
    int miFrames = 0;
    float mfFps = 0;
};

}  // namespace framework
