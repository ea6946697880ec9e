// The sky of a bonus level, seen through its portal: a slice of that sky's panorama that slides and zooms as the
// camera moves, so that it seems to lie far away. Its rim fades into a glow.
#define UNLIT
#define NO_FOG
uniform sampler2D _MainTex;
uniform vec4 _Rim;
uniform float _XOffset;
uniform float _ZOffset;
uniform float _Zoom;

void Shade(inout Surface surface) {
    // A quarter of the panorama across, and the band round its horizon.
    vec2 centred = uv - 0.5;
    float zoom = max(_Zoom, 0.01);
    vec2 sampled = vec2(0.5 + _XOffset * 0.25 + centred.x * 0.25 / zoom, 0.52 + _ZOffset * 0.5 + centred.y * 0.45 / zoom);
    vec3 sky = textureLod(_MainTex, sampled, 0.0).rgb;
    float radius = length(centred);
    float edge = smoothstep(0.3, 0.48, radius);
    surface.albedo = mix(sky, _Rim.rgb, edge * _Rim.a);
    surface.alpha = 1.0 - smoothstep(0.47, 0.5, radius);
}
