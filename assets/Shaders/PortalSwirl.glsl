// The glowing ring round a bonus portal. It shows from an inner radius out, with a soft edge as wide as its fade,
// measured in the world from the portal's centre, so the ring can open, fill and close without a new mesh.
#define UNLIT
#define NO_FOG
uniform vec4 _CenterPosition;
uniform vec4 _Tint;
uniform float _AlphaStart;
uniform float _AlphaWidth;

void Shade(inout Surface surface) {
    float radius = distance(worldPosition, _CenterPosition.xyz);
    float soft = max(_AlphaWidth, 0.05) * 0.5;
    float shown = smoothstep(_AlphaStart, _AlphaStart + soft, radius);
    // A slow shimmer round the ring.
    float angle = atan(worldPosition.y - _CenterPosition.y, worldPosition.x - _CenterPosition.x);
    float shimmer = 0.75 + 0.25 * sin(angle * 6.0 + time * 2.5);
    surface.albedo = _Tint.rgb * shimmer;
    surface.alpha = shown * _Tint.a;
}
