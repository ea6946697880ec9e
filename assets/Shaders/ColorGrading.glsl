// Recolours the picture through a lookup strip: N squares of N by N side by side. Red runs along a square, green
// up it, and blue from square to square.
#define UNLIT
#define NO_FOG
uniform sampler2D _BaseMap;
uniform sampler2D _Lookup;
uniform float _Amount;

void Shade(inout Surface surface) {
    vec3 plain = texelFetch(_BaseMap, ivec2(gl_FragCoord.xy), 0).rgb;
    float size = float(textureSize(_Lookup, 0).y);
    vec3 cell = plain * (size - 1.0);
    float square = min(floor(cell.b), size - 2.0);
    vec2 at = (cell.rg + vec2(square * size + 0.5, 0.5)) / vec2(size * size, size);
    vec3 graded = mix(textureLod(_Lookup, at, 0.0).rgb, textureLod(_Lookup, at + vec2(1.0 / size, 0), 0.0).rgb,
                      cell.b - square);
    surface.albedo = mix(plain, graded, _Amount);
}
