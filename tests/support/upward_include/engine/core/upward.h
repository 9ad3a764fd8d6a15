#pragma once
// A core header that reaches up into a module: the layer check must refuse this tree.
#include "engine/render/renderer.h"
