// What a surface shader is given, and what its Shade function fills in.
in vec4 positionAndU;
in vec4 normalAndV;
in vec4 color;
in vec3 finish;  // gloss, metal, glow

// Taken out of those at the start of the pixel.
vec3 worldPosition;
vec3 worldNormal;
vec2 uv;

void Unpack() {
    worldPosition = positionAndU.xyz;
    worldNormal = normalAndV.xyz;
    uv = vec2(positionAndU.w, normalAndV.w);
}

struct Surface {
    vec3 albedo;
    float alpha;
    vec3 emission;
    float gloss;
    float metal;
};

// Reads a texture whose alpha matters. Textures are stored premultiplied, so that their edges filter cleanly.
vec4 Sample(sampler2D map, vec2 at) {
    vec4 texel = texture(map, at);
    return vec4(texel.rgb * (1.0 / max(texel.a, 1e-4)), texel.a);
}

// Where this pixel lies in the camera's picture, 0..1.
vec2 ScreenUv() { return (gl_FragCoord.xy - viewport.xy) / viewport.zw; }
