// Blurs the picture along its edges, where multisampling would cost too much.
#define UNLIT
#define NO_FOG
uniform sampler2D _BaseMap;

vec3 At(vec2 pixelOffset) {
    return textureLod(_BaseMap, (gl_FragCoord.xy + pixelOffset) / vec2(textureSize(_BaseMap, 0)), 0.0).rgb;
}

float Brightness(ivec2 pixel, ivec2 last) {
    return dot(texelFetch(_BaseMap, clamp(pixel, ivec2(0), last), 0).rgb, vec3(0.3, 0.55, 0.15));
}

void Shade(inout Surface surface) {
    // The brightness rising and falling across the diagonals, between the 2x2 blocks at the pixel's corners. Read
    // pixel by pixel, the eight neighbours cost less than four filtered reads; the pixel itself cancels out.
    ivec2 here = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(_BaseMap, 0) - 1;
    float right = Brightness(here + ivec2(1, 0), last), left = Brightness(here + ivec2(-1, 0), last);
    float up = Brightness(here + ivec2(0, 1), last), down = Brightness(here + ivec2(0, -1), last);
    float upRight = Brightness(here + ivec2(1, 1), last), downLeft = Brightness(here + ivec2(-1, -1), last);
    float downRight = Brightness(here + ivec2(1, -1), last), upLeft = Brightness(here + ivec2(-1, 1), last);
    float rising = 0.25 * (right + up + upRight - left - down - downLeft);
    float falling = 0.25 * (right + down + downRight - left - up - upLeft);
    vec2 alongEdge = vec2(falling - rising, rising + falling);
    // The nearer an edge runs to an axis, the longer its steps, and the farther the blur reaches.
    vec2 reach = clamp(alongEdge / (min(abs(alongEdge.x), abs(alongEdge.y)) * 2.0 + 0.12), -1.2, 1.2);
    surface.albedo = 0.5 * (At(reach) + At(-reach));
}
