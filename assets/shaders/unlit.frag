#version 300 es
// Colour × texture × vertex colour, untouched by light and fog, under the world's veil.
precision mediump float;

in vec2 v_uv;
in vec4 v_color;

uniform sampler2D u_mainTexture;
uniform vec4 u_color;

#include "veil.glsl"

out vec4 fragColor;

void main() {
#ifdef UNTEXTURED
    vec4 color = u_color * v_color;
#else
    vec4 color = texture(u_mainTexture, v_uv) * u_color * v_color;
#endif
    fragColor = vec4(veiled(color.rgb), color.a);
}
