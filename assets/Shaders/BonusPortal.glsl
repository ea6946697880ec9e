// A bonus level's portal: the glowing ring round it, with `_Ring` at 1, and the window onto that level's sky. The two
// are one program, as the driver keeps about a megabyte for each: every pixel works both out and shows one, which
// costs little over the few pixels of a portal.
#define UNLIT
#define NO_FOG
uniform float _Ring;
uniform vec4 _CenterPosition;
uniform vec4 _Tint;
uniform float _AlphaStart;
uniform float _AlphaWidth;
uniform sampler2D _MainTex;
uniform vec4 _Rim;
uniform float _XOffset;
uniform float _ZOffset;
uniform float _Zoom;

// The ring shows from an inner radius out, with a soft edge as wide as its fade, measured in the world from the
// portal's centre, so the ring can open, fill and close without a new mesh.
vec4 Ring() {
    float radius = distance(worldPosition, _CenterPosition.xyz);
    float soft = max(_AlphaWidth, 0.05) * 0.5;
    float shown = smoothstep(_AlphaStart, _AlphaStart + soft, radius);
    // A slow shimmer round the ring.
    float angle = atan(worldPosition.y - _CenterPosition.y, worldPosition.x - _CenterPosition.x);
    float shimmer = 0.75 + 0.25 * sin(angle * 6.0 + time * 2.5);
    return vec4(_Tint.rgb * shimmer, shown * _Tint.a);
}

// The window shows a slice of the sky's panorama that slides and zooms as the camera moves, so that it seems to lie
// far away: a quarter of the panorama across, and the band round its horizon. Its rim fades into a glow.
vec4 Window() {
    vec2 centred = uv - 0.5;
    float zoom = max(_Zoom, 0.01);
    vec2 sampled = vec2(0.5 + _XOffset * 0.25 + centred.x * 0.25 / zoom, 0.52 + _ZOffset * 0.5 + centred.y * 0.45 / zoom);
    vec3 sky = textureLod(_MainTex, sampled, 0.0).rgb;
    float radius = length(centred);
    float edge = smoothstep(0.3, 0.48, radius);
    return vec4(mix(sky, _Rim.rgb, edge * _Rim.a), 1.0 - smoothstep(0.47, 0.5, radius));
}

void Shade(inout Surface surface) {
    // Picked rather than mixed, so that what the other part works out, with properties that it was not given, can't
    // show through.
    vec4 shown = _Ring > 0.5 ? Ring() : Window();
    surface.albedo = shown.rgb;
    surface.alpha = shown.a;
}
