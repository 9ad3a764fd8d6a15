// The track bend. The world is straight; its picture is bent in view space by "_QOffset":
// every vertex moves sideways (x) and up or down (y) by the offset times the square of its
// distance in front of the camera, times kBendFactor. Near the camera nothing moves, far away a
// lot does, so a straight tube looks as if it curves away to the side or over a hill.
// kBendFactor = 0.0001: with an offset of 10, a point 100 units ahead moves by 10 units and a
// point 300 units ahead (about where fog closes the view) by 90 units — a clear curve that
// still keeps the next few hundred units of track in view.
uniform vec4 _QOffset;
const float kBendFactor = 0.0001;

vec4 bend(vec4 view) {
    float ahead = max(view.z, 0.0);
    view.xy += _QOffset.xy * (ahead * ahead) * kBendFactor;
    return view;
}
