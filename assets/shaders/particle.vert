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
// However near it comes, a sprite spans at most this share of the picture's shorter side. A
// burst in front of the lens stays a cloud of bright dots instead of a few dots the size of the
// picture, each filled in full by the rasteriser: on a software or phone GPU, fill is what a
// crash costs. The shorter side keeps the bound in pixels the same in portrait.
const float kLargestShare = 0.15;
// The dot has faded to about 1% of its colour at this share of the quad's half-width: the quad
// is cut there, saving the fill of its corners and faint rim, and the texture coordinates are
// cut with it, so the dot looks as before.
const float kDotExtent = 0.8;

void main() {
    vec4 view = u_view * (a_model * vec4(a_position, 1.0));
    float halfSize = max(abs(a_normal.x), 1e-6);  // each corner lies a half-size out on both axes
    // The largest half-size in view space: the bound's share of the half-height (1 in normalised
    // device units, less in portrait), taken back through the projection. Clip w is the depth
    // for a perspective camera and 1 for an orthographic one.
    float aspect = u_projection[1][1] / u_projection[0][0];
    float largest = kLargestShare * min(1.0, aspect) * (u_projection * view).w / u_projection[1][1];
    float scale = smoothstep(kNearGone, kNearFull, view.z) * min(1.0, largest / halfSize);
    view.xy += a_normal.xy * (scale * kDotExtent);
    v_uv = 0.5 + (a_uv - 0.5) * kDotExtent;
    v_color = a_color;
    v_depth = view.z;
    gl_Position = u_projection * bend(view);
}
