// Blurs the picture along its edges, where multisampling would cost too much.
#define UNLIT
#define NO_FOG
uniform sampler2D _BaseMap;

// The pixel of the picture at this place of the smoothed one, which is upright whichever way up the picture was drawn.
vec3 At(ivec2 pixel, ivec2 last) {
    ivec2 at = clamp(pixel, ivec2(0), last);
#ifdef UPSIDE_DOWN
    at.y = last.y - at.y;
#endif
    return texelFetch(_BaseMap, at, 0).rgb;
}

float Brightness(vec3 color) {
    return dot(color, vec3(0.3, 0.55, 0.15));
}

void Shade(inout Surface surface) {
    // Pixels are shaded in blocks of 2x2, and a value's change across a row or a column of a block is worked out from
    // the block's own pixels. So each pixel reads itself and the three pixels beyond it, away from its block, and takes
    // the rest of its nine from the others of the block: four reads a pixel instead of nine, for the same nine values.
    ivec2 here = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(_BaseMap, 0) - 1;
    vec2 parity = vec2(here & 1);
    // +1 where this pixel comes first in its block's row (or column), -1 where it comes second, whichever pixels the
    // blocks start at.
    vec2 first = vec2(dFdx(parity.x), dFdy(parity.y)) * (1.0 - 2.0 * parity);
    ivec2 away = ivec2(-first);
    vec3 centre = At(here, last);
    vec3 outerX = At(here + ivec2(away.x, 0), last);
    vec3 outerY = At(here + ivec2(0, away.y), last);
    vec3 outerXY = At(here + away, last);
    // The same values at the other pixel of the row, and of the column.
    vec3 innerX = centre + first.x * dFdx(centre);
    vec3 innerY = centre + first.y * dFdy(centre);
    vec3 innerXOuterY = outerY + first.x * dFdx(outerY);
    vec3 outerXInnerY = outerX + first.y * dFdy(outerX);
    vec3 innerXY = innerY + first.x * dFdx(innerY);

    bool rightIsOuter = away.x > 0, upIsOuter = away.y > 0;
    vec3 r = rightIsOuter ? outerX : innerX, l = rightIsOuter ? innerX : outerX;
    vec3 u = upIsOuter ? outerY : innerY, d = upIsOuter ? innerY : outerY;
    vec3 ur = rightIsOuter ? (upIsOuter ? outerXY : outerXInnerY) : (upIsOuter ? innerXOuterY : innerXY);
    vec3 dl = rightIsOuter ? (upIsOuter ? innerXY : innerXOuterY) : (upIsOuter ? outerXInnerY : outerXY);
    vec3 dr = rightIsOuter ? (upIsOuter ? outerXInnerY : outerXY) : (upIsOuter ? innerXY : innerXOuterY);
    vec3 ul = rightIsOuter ? (upIsOuter ? innerXOuterY : innerXY) : (upIsOuter ? outerXY : outerXInnerY);

    // The brightness rising and falling across the diagonals, between the 2x2 blocks at the pixel's corners; the
    // pixel itself cancels out there.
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
