#pragma once
// Everything a component needs from the engine's core.
#include "engine/core/hermite_curve.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/multicast.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_template.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
