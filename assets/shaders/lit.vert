#version 300 es
#include "surface_vertex.glsl"
#include "lit_vertex.glsl"

void main() {
    vec4 view = viewPosition();
    passSurface();
    passLight(worldNormal(), view);
    gl_Position = u_projection * view;
}
