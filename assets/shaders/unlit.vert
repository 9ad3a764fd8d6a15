#version 300 es
#include "surface_vertex.glsl"

void main() {
    passSurface();
    gl_Position = u_projection * viewPosition();
}
