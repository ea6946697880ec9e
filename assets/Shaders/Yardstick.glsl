// The benchmarks' yardstick (`measure layers`): a textured, lit, half-clear layer, worked out as the standard shader did
// when the yardstick was first drawn with shaders of its own. Both stages are written out here and share nothing with
// the game's shaders, so that a change to those shows in the game's frames and not in the yardstick: keep it as it is.
#define OWN_STAGES

uniform mat4 viewProjection;
uniform vec3 cameraPosition;
uniform vec3 toSun;
uniform vec3 sunColor;
uniform vec3 ambientColor;
uniform vec4 contactSphere;  // centre, radius
uniform vec3 fogColor;
uniform vec2 fogRamp;        // amount = distance * x + y

#ifdef VERTEX_STAGE
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in vec3 vertexFinish;
layout(location = 5) in mat4 objectToWorld;

out vec3 worldPosition;
out vec3 worldNormal;
out vec2 uv;
out vec4 color;
out vec3 finish;

void main() {
    vec4 world = objectToWorld * vec4(vertexPosition, 1.0);
    gl_Position = viewProjection * world;
    mat3 m = mat3(objectToWorld);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 normal = cofactors * vertexNormal * sign(dot(m[0], cofactors[0]));
    worldNormal = normal * inversesqrt(max(dot(normal, normal), 1e-30));
    worldPosition = world.xyz;
    uv = vertexUv;
    color = vertexColor;
    finish = vertexFinish;
}

#else
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 uv;
in vec4 color;
in vec3 finish;  // gloss, metal, glow
out vec4 pixel;

uniform vec4 _BaseColor;
uniform sampler2D _BaseMap;
uniform vec4 _BaseMap_ST;

void main() {
    // The surface: vertex colour times base colour times the base map, stored premultiplied.
    vec4 texel = texture(_BaseMap, uv * _BaseMap_ST.xy + _BaseMap_ST.zw);
    vec4 base = color * _BaseColor * vec4(texel.rgb / max(texel.a, 1e-4), texel.a);

    // The light: the sun with a little wrap, ambient stronger from above and from the eye, the contact sphere.
    vec3 toEye = cameraPosition - worldPosition;
    float range = length(toEye);
    toEye /= range;
    vec3 normal = normalize(gl_FrontFacing ? worldNormal : -worldNormal);
    float facing = dot(normal, toSun);
    float headOn = max(dot(normal, toEye), 0.0);
    vec3 ambient = ambientColor * (0.88 + 0.08 * normal.y + 0.24 * headOn);
    vec3 light = ambient + sunColor * max(facing * 0.85 + 0.15, 0.0);
    light = min(light, 0.78 + 0.22 * light);
    vec3 toCentre = contactSphere.xyz - worldPosition;
    float nearness = inversesqrt(dot(toCentre, toCentre) + 1e-4);
    float size = min(contactSphere.w * nearness, 1.0);
    light *= 1.0 - 0.45 * max(dot(normal, toCentre) * nearness, 0.0) * size * size;
    vec3 result = mix(base.rgb * light, base.rgb, finish.z);
    result = min(result, 1.0);
    result = mix(result, fogColor, clamp(range * fogRamp.x + fogRamp.y, 0.0, 1.0));
    pixel = vec4(result * base.a, base.a);
}
#endif
