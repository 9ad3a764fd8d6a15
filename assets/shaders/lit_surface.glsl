// Shared by the lit shaders' fragment stage: colour × texture (none when UNTEXTURED) × vertex
// colour under the light the vertices worked out, faded into linear fog, under the world's veil.
precision mediump float;

in vec2 v_uv;
in vec4 v_color;
in vec3 v_light;
in float v_clearOfFog;

uniform sampler2D u_mainTexture;
uniform vec4 u_color;
uniform vec3 u_fogColor;

#include "veil.glsl"

out vec4 fragColor;

void main() {
#ifdef UNTEXTURED
    vec4 albedo = u_color * v_color;
#else
    vec4 albedo = texture(u_mainTexture, v_uv) * u_color * v_color;
#endif
    vec3 color = albedo.rgb * v_light;
    vec3 seen = mix(u_fogColor, color, clamp(v_clearOfFog, 0.0, 1.0));
    fragColor = vec4(veiled(seen), albedo.a);
}
