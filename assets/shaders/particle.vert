#version 300 es
// Camera-facing sprites: a_position is the particle's centre, a_normal.xy the offset of this
// corner from it, spread out in view space so the quad always faces the camera. Effects on the
// track bend with it when their material carries the track's "_QOffset"; without it they stand
// straight (an absent property reads as zero).
#include "bend.glsl"

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat4 a_model;

uniform mat4 u_view;
uniform mat4 u_projection;

out vec2 v_uv;
out vec4 v_color;
out float v_depth;  // distance along the camera's axis, for fog

// Sprites nearer than this shrink to nothing: one at the lens would cover the whole picture, and
// a burst there (an effect played where the camera stands) would cover it once for every particle.
const float kNearGone = 1.0;
const float kNearFull = 4.0;

void main() {
    vec4 view = u_view * (a_model * vec4(a_position, 1.0));
    view.xy += a_normal.xy * smoothstep(kNearGone, kNearFull, view.z);
    v_uv = a_uv;
    v_color = a_color;
    v_depth = view.z;
    gl_Position = u_projection * bend(view);
}
