// A panorama on the dome round the camera. A mid-grey tint leaves it as it is.
#define UNLIT
#define NO_FOG
uniform sampler2D _BaseMap;
uniform vec4 _Tint;
uniform float _Stars;  // share of the sky's cells that hold a star

void Shade(inout Surface surface) {
    // Where each pixel looks, worked out for the pixel itself: the dome that carries it can be coarse.
    vec3 direction = normalize(worldPosition - cameraPosition);
    // The driver works out arc sines and tangents at length, and this runs at every pixel of the sky. Fits within a
    // ten-thousandth of a radian stand in for them, a thirtieth of a texel of the widest panorama: the arc sine from
    // the pole, and the arc tangent over the nearer eighth of the circle, then turned round.
    float height = min(abs(direction.y), 1.0);
    float fromPole =
        sqrt(1.0 - height) * (1.5707288 + height * (-0.2121144 + height * (0.0742610 - 0.0187293 * height)));
    float elevation = sign(direction.y) * (0.5 * pi - fromPole);
    vec2 side = abs(direction.xz);
    float ratio = min(side.x, side.y) / max(max(side.x, side.y), 1e-30);
    float square = ratio * ratio;
    float angle = ratio + ratio * square * (-0.327622764 + square * (0.15931422 - 0.0464964749 * square));
    angle = side.x > side.y ? 0.5 * pi - angle : angle;
    angle = direction.z < 0.0 ? pi - angle : angle;
    float heading = direction.x < 0.0 ? -angle : angle;
    vec2 at = vec2(heading / (2.0 * pi), elevation / pi) + 0.5;
    vec3 sky = textureLod(_BaseMap, at, 0.0).rgb;
#ifdef HAS_Stars
    // Stars are smaller than the panorama's texels, so they are drawn here. Bright clouds hide them.
    vec2 grid = at * vec2(220.0, 110.0);
    vec2 cell = floor(grid);
    float luck = Hash(cell);
    vec2 offset = grid - cell - 0.2 - 0.6 * vec2(Hash(cell + 17.0), Hash(cell + 43.0));
    offset.x *= length(direction.xz);
    float size = 0.04 + 0.07 * fract(luck * 91.0) * fract(luck * 91.0);
    float twinkle = 0.6 + 0.8 * abs(fract(time * 0.4 + luck * 57.0) - 0.5);
    float darkness = clamp(1.5 - dot(sky, vec3(1.0)), 0.0, 1.0);
    sky += step(luck, _Stars) * (1.0 - smoothstep(0.0, size, length(offset))) * twinkle * darkness * 1.5;
#endif
    surface.albedo = sky * _Tint.rgb * 2.0;
}
