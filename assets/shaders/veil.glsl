// A see-through layer the UI lays over the whole screen (a menu's dimmed backdrop), mixed into
// the world's own pixels instead of blended over them afterwards: colour and strength, 0 for
// none. For added light the renderer gives black, which only dims what is added.
uniform vec4 u_veil;

// The colour is cut off at white first, as the picture would store it before a layer over it
// dimmed it: a surface lit past white shows as white under the veil.
vec3 veiled(vec3 color) {
    return mix(clamp(color, 0.0, 1.0), u_veil.rgb, u_veil.a);
}
