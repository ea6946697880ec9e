// The one vertex stage. Every draw is instanced, even of a single object.
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in vec3 vertexFinish;
layout(location = 5) in mat4 objectToWorld;

#ifndef DEPTH_ONLY
// The picture's place rides in the spare parts of the position and the normal: the software renderer keeps four
// numbers a vertex for each output, for every triangle of a frame, and works each out at every pixel.
out vec4 positionAndU;
out vec4 normalAndV;
out vec4 color;
out vec3 finish;
#endif

void main() {
    vec4 world = objectToWorld * vec4(vertexPosition, 1.0);
    gl_Position = viewProjection * world;
#ifdef AT_INFINITY
    gl_Position.z = gl_Position.w * 0.99999;
#endif
#ifndef DEPTH_ONLY
    // The cofactor matrix keeps normals upright under any scale.
    mat3 m = mat3(objectToWorld);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 normal = cofactors * vertexNormal * sign(dot(m[0], cofactors[0]));
    positionAndU = vec4(world.xyz, vertexUv.x);
    normalAndV = vec4(normal * inversesqrt(max(dot(normal, normal), 1e-30)), vertexUv.y);
    color = vertexColor;
    finish = vertexFinish;
#endif
}
