// Shared by the surface shaders: the vertex layout, the per-instance model matrix and the camera.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat4 a_model;  // one instance per drawn object; takes locations 4 to 7

uniform mat4 u_view;
uniform mat4 u_projection;
uniform vec4 u_mainTextureTransform;  // xy: scale, zw: offset

out vec2 v_uv;
out vec4 v_color;

vec4 viewPosition() {
    return u_view * (a_model * vec4(a_position, 1.0));
}

// The inverse transpose keeps normals at right angles to surfaces under uneven scaling.
vec3 worldNormal() {
    return normalize(transpose(inverse(mat3(a_model))) * a_normal);
}

void passSurface() {
    v_uv = a_uv * u_mainTextureTransform.xy + u_mainTextureTransform.zw;
    v_color = a_color;
}
