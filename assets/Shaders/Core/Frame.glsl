// What every shader knows about the camera, the light and the time.
uniform mat4 viewProjection;
uniform mat4 worldToShadow;
uniform vec3 cameraPosition;
uniform vec4 viewport;       // x, y, width, height in pixels; a picture drawn upside down starts at its top
uniform float time;          // seconds
uniform vec3 toSun;
uniform vec3 toLamp;
uniform vec3 sunColor;
uniform vec3 ambientColor;
uniform vec3 shadow;         // strength; size of a texel in the map, and in the world
uniform vec4 contactSphere;  // centre, radius
uniform vec3 fogColor;
uniform vec2 fogRamp;        // amount = distance * x + y
uniform vec3 skyAbove;
uniform vec3 skyHorizon;
uniform vec3 skyBelow;

const float pi = 3.14159265;

float Hash(vec2 p) {
    vec3 q = fract(p.xyx * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

// Smooth noise in 0..1 with one bump per unit.
float Noise(vec2 p) {
    vec2 cell = floor(p);
    vec2 t = smoothstep(0.0, 1.0, p - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x),
               mix(Hash(cell + vec2(0, 1)), Hash(cell + vec2(1, 1)), t.x), t.y);
}

// Applies a texture's tiling (xy) and offset (zw).
vec2 Tiled(vec2 uv, vec4 tiling) { return uv * tiling.xy + tiling.zw; }
