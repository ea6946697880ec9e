// What a portal lays over its window: the owner's picture, tinted, over the other world or alone.
#define UNLIT
#define NO_FOG
uniform sampler2D _Overlay;
uniform vec4 _Color;

void Shade(inout Surface surface) {
    vec4 shown = texture(_Overlay, uv) * _Color;
    surface.albedo = shown.rgb;
    surface.alpha = shown.a;
}
