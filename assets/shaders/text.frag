#version 300 es
// Glyphs: the atlas holds coverage in alpha; the colour comes from the text, under the world's veil.
precision mediump float;

in vec2 v_uv;

uniform sampler2D u_mainTexture;
uniform vec4 u_color;

#include "veil.glsl"

out vec4 fragColor;

void main() {
    fragColor = vec4(veiled(u_color.rgb), u_color.a * texture(u_mainTexture, v_uv).a);
}
