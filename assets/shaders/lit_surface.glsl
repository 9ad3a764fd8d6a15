// Shared by the lit shaders: colour × texture × vertex colour under ambient light and one
// directional light, faded into linear fog.
precision mediump float;

in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in float v_depth;

uniform sampler2D u_mainTexture;
uniform vec4 u_color;
uniform vec3 u_ambient;
uniform vec3 u_lightDirection;  // the way the light travels
uniform vec3 u_lightColor;      // colour × intensity
uniform vec3 u_fogColor;
uniform vec3 u_fog;             // start, end, 1 when fog is on

out vec4 fragColor;

vec3 fogged(vec3 color) {
    float visible = clamp((u_fog.y - v_depth) / (u_fog.y - u_fog.x), 0.0, 1.0);
    return mix(color, mix(u_fogColor, color, visible), u_fog.z);
}

void main() {
    vec4 albedo = texture(u_mainTexture, v_uv) * u_color * v_color;
    vec3 normal = normalize(v_normal);
    float diffuse = max(dot(normal, -u_lightDirection), 0.0);
    vec3 color = albedo.rgb * (u_ambient + u_lightColor * diffuse);
    fragColor = vec4(fogged(color), albedo.a);
}
