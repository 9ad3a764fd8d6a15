#version 300 es
#include "surface_vertex.glsl"

void main() {
    vec4 view = viewPosition();
    passSurface(view);
    gl_Position = u_projection * view;
}
