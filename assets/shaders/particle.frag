#version 300 es
// A soft round dot with a bright core, tinted by the particle's colour over its life.
precision mediump float;

in vec2 v_uv;
in vec4 v_color;

uniform sampler2D u_mainTexture;
uniform vec4 u_color;

out vec4 fragColor;

void main() {
    float radius = length(v_uv * 2.0 - 1.0);
    float falloff = 1.0 - smoothstep(0.0, 1.0, radius);
    falloff *= falloff;
    fragColor = texture(u_mainTexture, v_uv) * u_color * v_color * vec4(1.0, 1.0, 1.0, falloff);
}
