// The older window of a portal between worlds: what the portal's own camera drew of the world beyond, at the same
// place on the screen, under the portal's overlay.
#define UNLIT
#define NO_FOG
uniform sampler2D _BaseMap;
uniform sampler2D _Overlay;
uniform vec4 _OverlayColor;

void Shade(inout Surface surface) {
    vec4 overlay = Sample(_Overlay, uv) * _OverlayColor;
    surface.albedo = mix(textureLod(_BaseMap, ScreenUv(), 0.0).rgb, overlay.rgb, overlay.a);
    surface.alpha = 1.0;
}
