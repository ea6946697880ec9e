// Blurs the picture along its edges, where multisampling would cost too much.
#define UNLIT
#define NO_FOG
uniform sampler2D _BaseMap;

vec3 At(vec2 pixelOffset) {
    return textureLod(_BaseMap, (gl_FragCoord.xy + pixelOffset) / vec2(textureSize(_BaseMap, 0)), 0.0).rgb;
}

float Brightness(vec2 pixelOffset) { return dot(At(pixelOffset), vec3(0.3, 0.55, 0.15)); }

void Shade(inout Surface surface) {
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 alongEdge = vec2(falling - rising, rising + falling);
    // The nearer an edge runs to an axis, the longer its steps, and the farther the blur reaches.
    vec2 reach = clamp(alongEdge / (min(abs(alongEdge.x), abs(alongEdge.y)) * 2.0 + 0.12), -1.2, 1.2);
    surface.albedo = 0.5 * (At(reach) + At(-reach));
}
