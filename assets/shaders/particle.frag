#version 300 es
// A soft round dot with a bright core, tinted by the particle's colour over its life. In fog a
// particle fades out rather than towards the fog colour: added light (fire, sparks) then adds
// less, and blended smoke lets the fogged picture behind it show, both as distance would.
precision mediump float;

in vec2 v_uv;
in vec4 v_color;
in float v_depth;

uniform sampler2D u_mainTexture;
uniform vec4 u_color;
uniform vec3 u_fog;  // start, end, 1 when fog is on

#include "veil.glsl"

out vec4 fragColor;

float fogVisibility() {
    float visible = clamp((u_fog.y - v_depth) / (u_fog.y - u_fog.x), 0.0, 1.0);
    return mix(1.0, visible, u_fog.z);
}

void main() {
    float radius = length(v_uv * 2.0 - 1.0);
    float falloff = 1.0 - smoothstep(0.0, 1.0, radius);
    falloff *= falloff;
#ifdef UNTEXTURED
    vec4 color = u_color * v_color;
#else
    vec4 color = texture(u_mainTexture, v_uv) * u_color * v_color;
#endif
    fragColor = vec4(veiled(color.rgb), color.a * falloff * fogVisibility());
}
