// Blurs the picture along its edges, where multisampling would cost too much.
#define UNLIT
#define NO_FOG
uniform sampler2D _BaseMap;

vec3 At(ivec2 pixel, ivec2 last) {
    return texelFetch(_BaseMap, clamp(pixel, ivec2(0), last), 0).rgb;
}

float Brightness(vec3 color) {
    return dot(color, vec3(0.3, 0.55, 0.15));
}

void Shade(inout Surface surface) {
    // The brightness rising and falling across the diagonals, between the 2x2 blocks at the pixel's corners; the
    // pixel itself cancels out there.
    ivec2 here = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(_BaseMap, 0) - 1;
    vec3 centre = At(here, last);
    vec3 r = At(here + ivec2(1, 0), last), l = At(here + ivec2(-1, 0), last);
    vec3 u = At(here + ivec2(0, 1), last), d = At(here + ivec2(0, -1), last);
    vec3 ur = At(here + ivec2(1, 1), last), dl = At(here + ivec2(-1, -1), last);
    vec3 dr = At(here + ivec2(1, -1), last), ul = At(here + ivec2(-1, 1), last);
    float right = Brightness(r), left = Brightness(l), up = Brightness(u), down = Brightness(d);
    float upRight = Brightness(ur), downLeft = Brightness(dl);
    float downRight = Brightness(dr), upLeft = Brightness(ul);
    float rising = 0.25 * (right + up + upRight - left - down - downLeft);
    float falling = 0.25 * (right + down + downRight - left - up - upLeft);
    vec2 alongEdge = vec2(falling - rising, rising + falling);
    // The nearer an edge runs to an axis, the longer its steps, and the farther the blur reaches, up to a pixel.
    vec2 reach = clamp(alongEdge / (min(abs(alongEdge.x), abs(alongEdge.y)) * 2.0 + 0.12), -1.0, 1.0);
    // The mean of the picture read between the pixels at +reach and at -reach, worked out from the nine pixels
    // already read: two filtered reads cost the software renderer more than all nine.
    vec2 w = abs(reach);
    vec3 corners = reach.x * reach.y >= 0.0 ? ur + dl : ul + dr;
    surface.albedo = (1.0 - w.x) * (1.0 - w.y) * centre +
                     0.5 * (w.x * (1.0 - w.y) * (l + r) + (1.0 - w.x) * w.y * (u + d) + w.x * w.y * corners);
}
