/*
 * Turns tables of angles and distances into templates for the hazards along one segment of the
 * track. The functions for the three modes list their designs and pass them to build, which wraps
 * a design in a template; when that template runs, addRow cuts the arcs into pieces and addPiece
 * stands each piece on the track. Angles are degrees around the track, 0 at the top and growing
 * towards -x, and may run past 360. Meshes and colliders both take their dimensions from
 * pieceSize, so they stay in step.
 */
#include "game/scenes/obstacle_sets.h"

#include <cmath>

#include "engine/core/core.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_factory.h"
#include "engine/render/mesh_renderer.h"
#include "game/scenes/track_layout.h"

namespace game {

namespace {

using Piece = ObstacleSets::Piece;
using Row = ObstacleSets::Row;

// Danger reads at a glance: blocks glow red, wedges orange, against the pale track.
const engine::Color kBlockColour{0.92f, 0.12f, 0.1f, 1};
const engine::Color kWedgeColour{1.0f, 0.55f, 0.08f, 1};
const engine::Color kHazardColour{0.62f, 0.25f, 0.95f, 1};

// Blocks sink a little into the track so that their flat inner faces leave no gap at the corners.
constexpr float kSink = 0.25f;

// Flat boxes set around a circle of radius r just meet when they are 2 * r * tan(half the arc)
// wide; r is taken here at half the obstacle's height, and 1.04 adds four percent of overlap. The
// height includes kSink, which addPiece allows for when it places the centre.
engine::Vec3 pieceSize() {
    const float middle = TrackLayout::kRadius + TrackLayout::kObstacleHeight / 2;
    const float width = 2 * middle * std::tan(TrackLayout::kBlockArc / 2 * engine::Math::kDegToRad) * 1.04f;
    return {width, TrackLayout::kObstacleHeight + kSink, TrackLayout::kObstacleDepth};
}

// The wedge of the mesh factory: flat bottom, full height at +z, sloping down towards -z.
std::vector<engine::Vec3> wedgePoints(engine::Vec3 size) {
    const engine::Vec3 h = size * 0.5f;
    return {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}};
}

struct PieceMeshes {
    engine::MeshRef block = engine::MeshFactory::box(pieceSize(), kBlockColour);
    engine::MeshRef wedge = engine::MeshFactory::wedge(pieceSize(), kWedgeColour);
};

void addPiece(engine::World& world, engine::SceneObject& set, const PieceMeshes& meshes, const engine::MaterialRef& material,
              Piece piece, float angle, float distance) {
    engine::SceneObject& part = world.create(piece == Piece::Block ? "Block" : "Wedge", &set);
    part.setTag(ObstacleSets::kObstacleTag);
    // The box is kObstacleHeight + kSink tall, so this centre puts its top at kRadius +
    // kObstacleHeight and its base at kRadius - kSink, 0.25 under the surface whatever the height.
    const float radius = TrackLayout::kRadius + (TrackLayout::kObstacleHeight - kSink) / 2;
    const float radians = angle * engine::Math::kDegToRad;
    // Angle 0 gives (0, radius), the top; 90 gives (-radius, 0). The root is the segment's far
    // end, so a row 50 from the start lies at z = 50 - kSegmentLength.
    part.transform().setLocalPosition({-std::sin(radians) * radius, std::cos(radians) * radius,
                                       distance - TrackLayout::kSegmentLength});
    part.transform().setLocalRotation(engine::Math::angleAxis(angle, {0, 0, 1}));
    if (piece == Piece::Block) {
        part.add<engine::MeshRenderer>(meshes.block, material);
        part.add<engine::BoxCollider>(pieceSize());
    } else {
        part.add<engine::MeshRenderer>(meshes.wedge, material);
        // The hull follows the slope. A box here would also fill the empty space above it and
        // report hits where nothing is drawn.
        part.add<engine::ConvexCollider>(wedgePoints(pieceSize()));
    }
}

// Pieces are whole, so the covered arc can end up to half a piece short of toDegrees or past it.
// If pieces were 30 degrees wide, {-50, 50} would get centres at -35, -5 and 25 and cover -50 to
// 40. Arcs must be written rising: {165, 195} crosses the bottom, while {165, -165} would place
// nothing.
void addRow(engine::World& world, engine::SceneObject& set, const PieceMeshes& meshes, const engine::MaterialRef& material,
            const Row& row) {
    for (const ObstacleSets::Arc& arc : row.arcs)
        for (float angle = arc.fromDegrees + TrackLayout::kBlockArc / 2; angle < arc.toDegrees; angle += TrackLayout::kBlockArc)
            addPiece(world, set, meshes, material, row.piece, angle, row.distance);
}

Row row(float distance, std::vector<ObstacleSets::Arc> arcs, Piece piece = Piece::Block) {
    return Row{distance, std::move(arcs), piece};
}

}  // namespace

// The closed arc runs from the gap's upper edge round to its lower edge one turn later: centre 180
// and width 100 give 230 to 490, which leaves 130 to 230 open.
ObstacleSets::Row ObstacleSets::ringWithGap(float distance, float gapCentre, float gapWidth, Piece piece) {
    return Row{distance, {{gapCentre + gapWidth / 2, gapCentre + 360 - gapWidth / 2}}, piece};
}

LevelData ObstacleSets::build(const Design& design, const engine::MaterialRef& material) {
    // The builder can run after this function has returned, so it captures copies of the name,
    // rows and material and shares ownership of the meshes. Each run of the template reuses the
    // same two meshes.
    const auto meshes = std::make_shared<PieceMeshes>();
    const std::string name = design.name;
    const std::vector<Row> rows = design.rows;
    return LevelData{name, engine::Template(name, [=](engine::World& world) -> engine::SceneObject& {
                         engine::SceneObject& set = world.create(name);
                         for (const Row& each : rows) addRow(world, set, *meshes, material, each);
                         return set;
                     })};
}

engine::Template ObstacleSets::aiHazard(const engine::MaterialRef& material) {
    const engine::Vec3 size = pieceSize();
    const engine::MeshRef mesh = engine::MeshFactory::box(size, kHazardColour);
    return engine::Template("AI Hazard", [=](engine::World& world) -> engine::SceneObject& {
        engine::SceneObject& hazard = world.create("AI Hazard");
        engine::SceneObject& body = world.create("Body", &hazard);
        body.setTag(kAiTag);
        // The height is on the body and not on the root, so a copy can be placed by moving its
        // root along the track's axis.
        body.transform().setLocalPosition({0, TrackLayout::kRadius + (TrackLayout::kObstacleHeight - kSink) / 2, 0});
        body.add<engine::MeshRenderer>(mesh, material);
        body.add<engine::BoxCollider>(size).setTrigger(true);
        return hazard;
    });
}

std::vector<LevelData> ObstacleSets::easy(const engine::MaterialRef& material) {
    const std::vector<Design> designs{
        {"Easy Gates", {row(50, {{-50, 50}}), row(110, {{130, 230}}), row(170, {{-50, 50}})}},
        {"Easy Pillars", {row(40, {{-15, 15}}), row(75, {{75, 105}}), row(110, {{-105, -75}}), row(145, {{165, 195}}),
                          row(180, {{30, 60}})}},
        {"Easy Halves", {row(50, {{0, 150}}), row(120, {{-150, 0}}), row(180, {{60, 200}})}},
        {"Easy Slalom", {row(40, {{-30, 30}}), row(85, {{150, 210}}), row(130, {{-30, 30}}), row(175, {{60, 120}})}},
        {"Easy Ramps", {row(50, {{-45, 45}}, Piece::Wedge), row(110, {{135, 225}}, Piece::Wedge),
                        row(170, {{-45, 45}, {90, 120}}, Piece::Wedge)}},
    };
    std::vector<LevelData> sets;
    for (const Design& design : designs) sets.push_back(build(design, material));
    return sets;
}

std::vector<LevelData> ObstacleSets::medium(const engine::MaterialRef& material) {
    Design spiral{"Medium Spiral", {}};
    // Each row closes 90 degrees and starts 60 after the last, so neighbours overlap by 30. Step 3
    // closes 180 to 270 at distance 100; step 7 starts at 420, past a full turn, at distance 180.
    for (int step = 0; step < 8; ++step) {
        const float from = 60.0f * static_cast<float>(step);
        spiral.rows.push_back(row(40 + 20 * static_cast<float>(step), {{from, from + 90}}));
    }
    const std::vector<Design> designs{
        {"Medium Ring Gaps", {ringWithGap(40, 180, 100), ringWithGap(95, 0, 100), ringWithGap(150, 90, 100),
                              ringWithGap(190, 0, 100)}},
        spiral,
        {"Medium Double Gates", {row(50, {{-45, 45}, {135, 225}}), row(110, {{45, 135}, {225, 315}}),
                                 row(170, {{-45, 45}, {135, 225}})}},
        {"Medium Wedge Walls", {ringWithGap(45, 0, 120, Piece::Wedge), ringWithGap(105, 120, 120, Piece::Wedge),
                                ringWithGap(165, -120, 120, Piece::Wedge)}},
        {"Medium Zigzag", {row(40, {{-180, 0}}), row(85, {{90, 270}}), row(130, {{0, 180}}), row(175, {{-90, 90}})}},
    };
    std::vector<LevelData> sets;
    for (const Design& design : designs) sets.push_back(build(design, material));
    return sets;
}

std::vector<LevelData> ObstacleSets::hard(const engine::MaterialRef& material) {
    Design spiral{"Hard Corkscrew", {}};
    // The gap moves 40 degrees a row and is 100 wide, so neighbouring gaps share 60: centre 0
    // opens -50 to 50, centre 40 opens -10 to 90.
    for (int step = 0; step < 10; ++step)
        spiral.rows.push_back(ringWithGap(35 + 16 * static_cast<float>(step), 40.0f * static_cast<float>(step), 100));
    Design checker{"Hard Checker", {}};
    for (int step = 0; step < 8; ++step) {
        // Odd rows turn by 45 degrees, the width of one arc, and so close what even rows leave
        // open: row 0 closes -22.5 to 22.5, row 1 closes 22.5 to 67.5.
        const float offset = step % 2 == 0 ? 0.0f : 45.0f;
        std::vector<Arc> arcs;
        for (int quarter = 0; quarter < 4; ++quarter) {
            const float from = offset + 90.0f * static_cast<float>(quarter) - 22.5f;
            arcs.push_back({from, from + 45});
        }
        checker.rows.push_back(row(40 + 20 * static_cast<float>(step), arcs));
    }
    const std::vector<Design> designs{
        {"Hard Narrow Rings", {ringWithGap(35, 0, 75), ringWithGap(70, 150, 75), ringWithGap(105, -60, 75),
                               ringWithGap(140, 90, 75), ringWithGap(175, -90, 75)}},
        spiral,
        {"Hard Flip Flop", {row(40, {{-20, 200}}), row(75, {{160, 380}}), row(110, {{-20, 200}}), row(145, {{160, 380}}),
                            row(180, {{-20, 200}})}},
        {"Hard Wedge Gauntlet", {ringWithGap(35, 0, 80, Piece::Wedge), ringWithGap(70, 120, 80), ringWithGap(105, 240, 80, Piece::Wedge),
                                 ringWithGap(140, 0, 80), ringWithGap(175, 120, 80, Piece::Wedge)}},
        checker,
    };
    std::vector<LevelData> sets;
    for (const Design& design : designs) sets.push_back(build(design, material));
    return sets;
}

}  // namespace game
