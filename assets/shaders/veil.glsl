// A see-through layer the UI lays over the whole screen (a menu's dimmed backdrop), mixed into
// the world's own pixels instead of blended over them afterwards: colour and strength, 0 for
// none. For added light the renderer gives black, which only dims what is added.
uniform vec4 u_veil;

vec3 veiled(vec3 color) {
    return mix(color, u_veil.rgb, u_veil.a);
}
