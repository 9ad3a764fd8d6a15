#version 300 es
// Colour × texture × vertex colour, untouched by light and fog.
precision mediump float;

in vec2 v_uv;
in vec4 v_color;

uniform sampler2D u_mainTexture;
uniform vec4 u_color;

out vec4 fragColor;

void main() {
#ifdef UNTEXTURED
    fragColor = u_color * v_color;
#else
    fragColor = texture(u_mainTexture, v_uv) * u_color * v_color;
#endif
}
