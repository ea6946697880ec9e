// The world beyond a portal: what that world's sky camera drew, at the same place on the screen.
#define UNLIT
#define NO_FOG
uniform sampler2D _BaseMap;

void Shade(inout Surface surface) {
    surface.albedo = textureLod(_BaseMap, ScreenUv(), 0.0).rgb;
    surface.alpha = 1.0;
}
