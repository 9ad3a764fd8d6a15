// Shared by the lit shaders' vertex stage: ambient light and one directional light, and how
// clear of the fog a vertex is. Both are worked out once per vertex rather than per pixel: the
// surfaces drawn lit are flat faces with one normal each (boxes, wedges, the track's sides), so
// the light is the same at every pixel of a face; and the fog's share is an affine function of
// depth, which interpolates across a face exactly. The fragment stage clamps it.
uniform vec3 u_ambient;
uniform vec3 u_lightDirection;  // the way the light travels
uniform vec3 u_lightColor;      // colour × intensity
uniform vec3 u_fog;             // start, end, 1 when fog is on

out vec3 v_light;
out float v_clearOfFog;  // 1 and more: untouched; 0 and less: all fog colour

void passLight(vec3 normal, vec4 view) {
    float diffuse = max(dot(normal, -u_lightDirection), 0.0);
    v_light = u_ambient + u_lightColor * diffuse;
    v_clearOfFog = u_fog.z > 0.5 ? (u_fog.y - view.z) / (u_fog.y - u_fog.x) : 1.0;
}
