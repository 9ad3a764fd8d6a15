/*
 * Shows the veil's two settings in the inspector under their member names.
 */
#include "engine/render/world_veil.h"

#include "engine/core/inspector.h"

namespace engine {

void WorldVeil::describe(Inspector& inspector) const {
    inspector.field("amount", amount);
    inspector.field("shade", shade);
}

}  // namespace engine
