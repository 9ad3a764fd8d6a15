// The veil a see-through layer over the whole screen lays on the world, which is not drawn as a
// layer: each shader draws its colour veiled. What the veil adds (rgb) and its amount (a); for
// added light the renderer gives nothing to add, as what lies beneath carries the veil already.
uniform vec4 u_veil;

vec3 veiled(vec3 color) {
    return color * (1.0 - u_veil.a) + u_veil.rgb;
}
