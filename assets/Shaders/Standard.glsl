// Vertex colour times base colour times base map, under an optional overlay.
uniform vec4 _BaseColor;
uniform vec4 _Tint;
uniform sampler2D _BaseMap;
uniform vec4 _BaseMap_ST;
uniform vec4 _Scroll;  // tiles a second
uniform sampler2D _OverlayTex;
uniform vec4 _OverlayTex_ST;
uniform vec4 _EmissionColor;
uniform sampler2D _EmissionMap;
uniform float _Gloss;
uniform float _Metal;

void Shade(inout Surface surface) {
    vec4 base = color * _BaseColor;
    vec2 at = Tiled(uv, _BaseMap_ST) + fract(_Scroll.xy * time);
#ifdef HAS_Tint
    base *= _Tint;
#endif
#ifdef HAS_BaseMap
    base *= Sample(_BaseMap, at);
#endif
#ifdef HAS_OverlayTex
    vec4 overlay = texture(_OverlayTex, Tiled(uv, _OverlayTex_ST));
    base.rgb = base.rgb * (1.0 - overlay.a) + overlay.rgb;
#endif
    surface.albedo = base.rgb;
    surface.alpha = base.a;
    surface.emission = _EmissionColor.rgb;
#ifdef HAS_EmissionMap
    surface.emission *= texture(_EmissionMap, at).rgb;
#endif
    surface.gloss = max(surface.gloss, _Gloss);
    surface.metal = max(surface.metal, _Metal);
}
