/*
 * Keeps the timings of recent frames in a ring and draws them as stacked bars with figures below.
 * Recording overwrites one slot and moves on; drawing reads the frames back by age and stops at
 * recorded_. The slowest total is worked out once per draw and handed to both the bars and the
 * figures, so the scale and the printed number agree.
 */
#include "engine/ui/inspector_overlay_graph.h"

#include <imgui.h>

#include <algorithm>

namespace engine {

namespace {
// Indexed by phase and shared by the bars and the figures, so the coloured figures serve as the
// bars' legend. A phase without an entry here would get 0, which is fully transparent.
constexpr std::array<ImU32, FramePhases::kPhaseCount> kColours{
    IM_COL32(120, 120, 140, 255), IM_COL32(230, 200, 80, 255), IM_COL32(90, 200, 120, 255),
    IM_COL32(80, 160, 240, 255),  IM_COL32(170, 110, 230, 255), IM_COL32(240, 120, 80, 255),
    IM_COL32(240, 90, 170, 255),  IM_COL32(90, 220, 220, 255),  IM_COL32(70, 70, 80, 255)};

float total(const InspectorOverlayGraph::Frame& frame) {
    float seconds = 0;
    for (const float phase : frame.phaseSeconds) seconds += phase;
    return seconds;
}
}  // namespace

void InspectorOverlayGraph::record(const Frame& frame) {
    frames_[next_] = frame;
    // Once the ring is full, next_ is the oldest frame and the next record replaces it: next_
    // wraps from 299 to 0 while recorded_ stays at 300.
    next_ = (next_ + 1) % kFrames;
    recorded_ = std::min(recorded_ + 1, kFrames);
}

const InspectorOverlayGraph::Frame& InspectorOverlayGraph::framesAgo(std::size_t age) const {
    // kFrames is added first because the indices are unsigned: with next_ at 0 and age 0 this
    // gives 299, the slot written last. The age must be below recorded_, or the slot holds no
    // recorded frame.
    return frames_[(next_ + kFrames - 1 - age) % kFrames];
}

void InspectorOverlayGraph::draw() const {
    const float slowest = slowestSeconds();
    drawBars(slowest);
    drawFigures(slowest);
}

// The scale follows the slowest frame kept (a millisecond at least).
float InspectorOverlayGraph::slowestSeconds() const {
    // The floor also keeps drawBars from dividing by zero when the kept frames took no time.
    float slowest = 1e-3f;
    for (std::size_t age = 0; age < recorded_; ++age) slowest = std::max(slowest, total(framesAgo(age)));
    return slowest;
}

// A bar per frame, the newest on the right, stacked by phase.
void InspectorOverlayGraph::drawBars(float slowest) const {
    const ImVec2 size(ImGui::GetContentRegionAvail().x, 80);
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList& draw = *ImGui::GetWindowDrawList();
    draw.AddRectFilled(origin, ImVec2(origin.x + size.x, origin.y + size.y), IM_COL32(20, 20, 26, 255));
    const float barWidth = size.x / static_cast<float>(kFrames);
    for (std::size_t age = 0; age < recorded_; ++age) {
        const Frame& frame = framesAgo(age);
        const float x = origin.x + barWidth * static_cast<float>(kFrames - 1 - age);
        float bottom = origin.y + size.y;
        for (std::size_t phase = 0; phase < frame.phaseSeconds.size(); ++phase) {
            // Screen y grows downwards, so each phase is drawn up from `bottom`, which then climbs
            // for the next one. With a slowest frame of 20 ms, a phase of 5 ms gets 20 of the 80
            // pixels.
            const float height = frame.phaseSeconds[phase] / slowest * size.y;
            // In a window narrower than 300 pixels a bar would be thinner than a pixel, so it is
            // widened to one and overlaps its neighbour.
            draw.AddRectFilled(ImVec2(x, bottom - height), ImVec2(x + std::max(barWidth, 1.0f), bottom),
                               kColours[phase]);
            bottom -= height;
        }
    }
    // Drawing through the draw list does not move ImGui's layout cursor; this claims the area so
    // that the figures land below the bars.
    ImGui::Dummy(size);
}

// The newest frame's phases, then its draw calls and allocations beside the most of the kept frames.
void InspectorOverlayGraph::drawFigures(float slowest) const {
    if (recorded_ == 0) return;
    const Frame& newest = framesAgo(0);
    if (ImGui::BeginTable("phases", 3, ImGuiTableFlags_SizingStretchSame)) {
        for (std::size_t phase = 0; phase < newest.phaseSeconds.size(); ++phase) {
            ImGui::TableNextColumn();
            ImGui::TextColored(ImGui::ColorConvertU32ToFloat4(kColours[phase]), "%s %.2f ms",
                               FramePhases::name(static_cast<FramePhases::Phase>(phase)),
                               static_cast<double>(newest.phaseSeconds[phase] * 1000));
        }
        ImGui::EndTable();
    }
    int mostDrawCalls = 0;
    std::int64_t mostAllocations = 0;
    for (std::size_t age = 0; age < recorded_; ++age) {
        mostDrawCalls = std::max(mostDrawCalls, framesAgo(age).drawCalls);
        mostAllocations = std::max(mostAllocations, framesAgo(age).allocations);
    }
    ImGui::Text("draw calls %d (most %d)   heap allocations %lld (most %lld)", newest.drawCalls, mostDrawCalls,
                static_cast<long long>(newest.allocations), static_cast<long long>(mostAllocations));
    ImGui::Text("slowest of the last %zu frames: %.2f ms", recorded_, static_cast<double>(slowest * 1000));
}

}  // namespace engine
