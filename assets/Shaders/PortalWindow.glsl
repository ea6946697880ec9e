// The world beyond a portal: what that world's sky camera drew, at the same place on the screen, rippling faintly as
// the portals' wave scale asks.
#define UNLIT
#define NO_FOG
uniform sampler2D _BaseMap;
uniform float _PortalWaveScale;

void Shade(inout Surface surface) {
    vec2 at = ScreenUv();
    vec2 wave = vec2(sin(at.y * 40.0 + time * 3.0), cos(at.x * 40.0 + time * 2.0)) * 0.002 * _PortalWaveScale;
    surface.albedo = textureLod(_BaseMap, at + wave, 0.0).rgb;
    surface.alpha = 1.0;
}
