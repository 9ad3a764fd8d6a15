#pragma once
#include <vector>

#include "engine/render/material.h"
#include "game/managers/level_data.h"

namespace game {

// The obstacle sets of the three modes. Each set stands along one segment: rows of blocks or
// wedges standing on the track's surface, each row covering arcs of the circle around the track.
// Easy rows leave half the circle open and come seldom; medium rows leave a quarter open or turn
// in a slow spiral; hard rows leave narrow gaps that jump around the track and need quick,
// well-timed steering. Every set is passable at the run speed and the default roll rate.
class ObstacleSets {
public:
    static constexpr const char* kObstacleTag = "Obstacle";
    static constexpr const char* kAiTag = "AI";

    struct Arc {
        float fromDegrees;
        float toDegrees;
    };
    enum class Piece { Block, Wedge };
    struct Row {
        float distance;  // from the segment's start
        std::vector<Arc> arcs;
        Piece piece = Piece::Block;
    };
    struct Design {
        const char* name;
        std::vector<Row> rows;
    };

    static std::vector<LevelData> easy(const engine::MaterialRef& material);
    static std::vector<LevelData> medium(const engine::MaterialRef& material);
    static std::vector<LevelData> hard(const engine::MaterialRef& material);

    // A row that blocks the whole circle except a gap of the given width around its centre.
    static Row ringWithGap(float distance, float gapCentre, float gapWidth, Piece piece = Piece::Block);
    // The set's template: its root sits at the segment's far end, the rows behind it.
    static LevelData build(const Design& design, const engine::MaterialRef& material);
    // A hazard that kills by physics rather than booking a crash: a violet block on top of the
    // track at its copy's place.
    static engine::Template aiHazard(const engine::MaterialRef& material);
};

}  // namespace game
