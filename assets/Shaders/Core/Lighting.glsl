// Turns a surface into a pixel: cut-outs, sun, shadow, gloss and fog. Colours stay in display space throughout,
// which keeps a palette's hues as they were picked.
out vec4 pixel;

uniform vec4 _ClipPlane;
uniform float _Dissolve;
uniform vec4 _DissolveColor;
uniform float _Cutoff;
uniform float _Reflection;
uniform highp sampler2DShadow shadowMap;
uniform sampler2D skyMap;
uniform vec2 blending;  // whether the alpha scales the colour; whether it is the pixel's alpha

// 1 in full shadow.
float Shadowed(vec3 normal) {
#ifdef SHADOWED
    float normalOffset = 1.3 * shadow.z;  // keeps a surface from shadowing itself
    vec3 at = (worldToShadow * vec4(worldPosition + normal * normalOffset, 1.0)).xyz;
    vec2 d = vec2(0.62, 0.26) * shadow.y;
#ifdef FINE_SHADOWS
    d *= 2.0;
    float lit = 0.25 * (texture(shadowMap, at + vec3(d, 0)) + texture(shadowMap, at - vec3(d, 0)) +
                        texture(shadowMap, at + vec3(-d.y, d.x, 0)) + texture(shadowMap, at - vec3(-d.y, d.x, 0)));
#else
    float lit = 0.5 * (texture(shadowMap, at + vec3(d, 0)) + texture(shadowMap, at - vec3(d, 0)));
#endif
    vec3 fromMiddle = abs(at - 0.5);
    float withinMap = clamp((0.5 - max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z)) * 14.0, 0.0, 1.0);
    // Nothing where the shadows have no strength, as on what takes none.
    return (1.0 - lit) * withinMap * float(shadow.x > 0.0);
#else
    return 0.0;
#endif
}

// How much of the sky the contact sphere hides from this point.
float Occluded(vec3 normal) {
    vec3 toCentre = contactSphere.xyz - worldPosition;
    float nearness = inversesqrt(dot(toCentre, toCentre) + 1e-4);
    float size = min(contactSphere.w * nearness, 1.0);
    return max(dot(normal, toCentre) * nearness, 0.0) * size * size;
}

vec3 Reflected(vec3 ray) {
    vec3 sky = mix(skyHorizon, ray.y > 0.0 ? skyAbove : skyBelow, min(abs(ray.y) * 1.6, 1.0));
#ifdef HAS_Reflection
    vec2 at = vec2(atan(ray.x, ray.z) / (2.0 * pi), asin(clamp(ray.y, -1.0, 1.0)) / pi) + 0.5;
    sky = mix(sky, textureLod(skyMap, at, 0.0).rgb, _Reflection);
#endif
    return sky;
}

vec3 Lit(Surface surface, vec3 toEye) {
    vec3 normal = normalize(gl_FrontFacing ? worldNormal : -worldNormal);
    float facing = dot(normal, toSun);
    float shadowed = Shadowed(normal) * clamp(facing * 5.0, 0.0, 1.0);

    // The sun wraps a little round curved things, and the ambient light is stronger from above and from the eye.
    float headOn = max(dot(normal, toEye), 0.0);
    vec3 ambient = ambientColor * (0.88 + 0.08 * normal.y + 0.24 * headOn);
    vec3 light = ambient + sunColor * max(facing * 0.85 + 0.15, 0.0);
    // Light beyond white counts for little, so that pale surfaces keep their pattern under a strong sun.
    light = min(light, 0.78 + 0.22 * light);
    light = mix(light, max(ambient, light * (1.0 - shadow.x)), shadowed);
    light *= 1.0 - 0.45 * Occluded(normal);
    vec3 result = surface.albedo * light;

#ifdef GLOSSY
    vec3 ray = reflect(-toEye, normal);
    vec3 sky = Reflected(ray);
    float grazing = 1.0 - headOn;
    grazing *= grazing;
    // Each blend below is worked out on the one number it needs before it touches a colour: the software renderer
    // pays for every part of a colour at every pixel.
    // Metal mirrors mostly the sky's brightness, three quarters of it grey: gold under a blue sky would otherwise
    // turn green.
    float metal = surface.metal * 0.8;
    vec3 mirrored = sky * 0.125 + (dot(sky, vec3(0.12375)) + 0.38 + 0.24 * smoothstep(-0.45, 0.15, ray.y));
    result = result * (1.0 - metal) + surface.albedo * mirrored * (metal * (0.7 + dot(light, vec3(0.38 * 0.33))));
    float mirror = surface.gloss * (0.04 + 0.55 * grazing * grazing);
    result = result * (1.0 - mirror) + sky * mirror;

    // A sharp glint inside a broad sheen; the rational curves stand in for powers, which cost far more.
    float offGlint = 1.0 - max(dot(ray, toSun), 0.0);
    float glint = 1.0 / (1.0 + offGlint * (6.0 + 70.0 * surface.gloss * surface.gloss));
    float sheen = 1.0 / (1.0 + offGlint * 4.0);
    float shine = surface.gloss * (1.5 * glint * glint * surface.gloss + 0.3 * sheen * sheen);
    result += sunColor * (shine * (1.0 - shadowed));

    // A lamp that travels with the eye gives polish a highlight wherever the sun stands.
    float lamp = smoothstep(0.955, 0.985, dot(ray, toLamp)) * surface.gloss * surface.gloss * 0.6;
    result = result * (1.0 - lamp) + lamp;
#endif
    return result;
}

void main() {
    Unpack();
#ifdef HAS_Clip
    if (dot(_ClipPlane, vec4(worldPosition, 1.0)) < 0.0) discard;
#endif
    Surface surface = Surface(color.rgb, color.a, vec3(0), finish.x, finish.y);
    Shade(surface);
#ifdef HAS_Cutoff
    if (surface.alpha < _Cutoff) discard;
#endif
#ifdef DISSOLVE
    vec2 grain = worldPosition.xz + worldPosition.y * vec2(0.7, 0.4);
    float left = 0.04 + 0.44 * Noise(grain * 1.7) + 0.22 * Noise(grain * 5.3) - _Dissolve;
    if (left < 0.0) discard;
    surface.emission += _DissolveColor.rgb * step(left, 0.04);
#endif

    // One reciprocal square root gives both the distance and the way to the eye, where a length and a division of
    // each part would cost the software renderer four times as many steps.
    vec3 toEye = cameraPosition - worldPosition;
    float square = dot(toEye, toEye);
    float inverseRange = inversesqrt(max(square, 1e-30));
    float range = square * inverseRange;
#ifdef UNLIT
    vec3 result = surface.albedo;
#else
    vec3 result = mix(Lit(surface, toEye * inverseRange), surface.albedo, finish.z);
#endif
    result = min(result + surface.emission, 1.0);

#ifndef NO_FOG
    // An additive surface is given black for the fog's colour, so that it fades away into the fog.
    result = mix(result, fogColor, clamp(range * fogRamp.x + fogRamp.y, 0.0, 1.0));
#endif

    // Blended and additive surfaces lay their colour over the picture premultiplied by their alpha; an additive one
    // adds it to what lies below, whose share it leaves whole.
    float share = mix(1.0, surface.alpha, blending.x);
    pixel = vec4(result * share, share * blending.y);
}
