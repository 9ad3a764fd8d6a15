#version 300 es
// Glyphs: the atlas holds coverage in alpha; the colour comes from the text.
precision mediump float;

in vec2 v_uv;

uniform sampler2D u_mainTexture;
uniform vec4 u_color;

out vec4 fragColor;

void main() {
    fragColor = vec4(u_color.rgb, u_color.a * texture(u_mainTexture, v_uv).a);
}
