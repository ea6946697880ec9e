/*
 * Answers questions about a geometry's size and inertia from its numbers alone, and makes the
 * Bullet shape only when Built is first called. The sizes and scales used for this pass through
 * AwayFromZero, so flat input still gives some thickness. Spheres, capsules and boxes are built
 * from half sizes, while hulls and triangles come from the mesh's MeshShapes.
 */
#include "engine/physics/simulation/Shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/simulation/BulletMath.h"
#include "engine/physics/simulation/MeshShapes.h"

namespace Engine::Simulation {
namespace {

constexpr float smallestSize = 1e-4f;  // Bullet divides by sizes and scales
constexpr float hullMargin = 0.01f;    // m

bool Close(const Vector3& a, const Vector3& b) {
    constexpr float relativeError = 1e-4f;
    // The tolerance grows with the value: 2 allows a difference of about 0.0002, while 0 allows
    // only 0.00000001.
    const Vector3 allowed = (glm::abs(a) + smallestSize) * relativeError;
    return glm::all(glm::lessThanEqual(glm::abs(a - b), allowed));
}

btVector3 AwayFromZero(const Vector3& scale) {
    // The sign survives, so a mirrored scale stays mirrored: -0.00001 becomes -0.0001, and 0
    // becomes 0.0001.
    const auto away = [](float value) { return std::copysign(std::max(std::abs(value), smallestSize), value); };
    return {away(scale.x), away(scale.y), away(scale.z)};
}

std::unique_ptr<btCollisionShape> MakeCapsule(const btVector3& halfSize, int axis) {
    // Bullet's length leaves out the round caps: half sizes (0.5, 1, 0.5) along axis 1 give radius
    // 0.5 and shaft 1.
    const float radius = halfSize[(axis + 1) % 3];
    const float shaft = 2.0f * (halfSize[axis] - radius);
    switch (axis) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius, shaft);
        case 1: return std::make_unique<btCapsuleShape>(radius, shaft);
        default: return std::make_unique<btCapsuleShapeZ>(radius, shaft);
    }
}

std::unique_ptr<btCollisionShape> MakeHull(const btConvexHullShape& unscaled, const btVector3& scale) {
    if (unscaled.getNumPoints() == 0) return nullptr;
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(hullMargin);
    for (int i = 0; i < unscaled.getNumPoints(); ++i) {
        // The scale goes into copied points, so the source hull stays unscaled. The bounds are
        // worked out once after the loop, not anew for each point.
        hull->addPoint(unscaled.getUnscaledPoints()[i] * scale, /*recalculateLocalAabb=*/false);
    }
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace

Shape::Shape(ColliderGeometry shapeGeometry) : geometry(std::move(shapeGeometry)) {}

bool Shape::Matches(const ColliderGeometry& other) const {
    return geometry.kind == other.kind && geometry.axis == other.axis && geometry.mesh == other.mesh &&
           Close(geometry.halfSize, other.halfSize) && Close(geometry.meshScale, other.meshScale);
}

btVector3 Shape::HalfSize() const {
    return AwayFromZero(geometry.halfSize);
}

btVector3 Shape::Center() const {
    return ToBullet(geometry.boundsCenter);
}

float Shape::Volume() const {
    const btVector3 size = HalfSize() * 2.0f;
    // A sphere fills pi / 6 of its box: radius 1 gives 8 * pi / 6, about 4.19. Capsules and meshes
    // count as their whole box.
    const float filledShare = geometry.kind == Kind::Sphere ? SIMD_PI / 6.0f : 1.0f;
    return size.x() * size.y() * size.z() * filledShare;
}

btVector3 Shape::UnitInertia() const {
    // An ellipsoid for a sphere; the surrounding box is close enough for everything else.
    const btVector3 squared = HalfSize() * HalfSize();
    // About x, a box with half sizes (1, 2, 3) gets (4 + 9) / 3, about 4.33; a sphere of radius 1
    // gets 2 / 5.
    const btVector3 sums(squared.y() + squared.z(), squared.x() + squared.z(), squared.x() + squared.y());
    return sums / (geometry.kind == Kind::Sphere ? 5.0f : 3.0f);
}

btDbvtVolume Shape::Bounds(const btTransform& pose) const {
    // The absolute rotation gives the extents of the turned box: half sizes of 1 turned 45 degrees
    // about z reach 1.41 along x and y. Turning a sphere changes nothing.
    const btVector3 extents = geometry.kind == Kind::Sphere ? HalfSize() : pose.getBasis().absolute() * HalfSize();
    return btDbvtVolume::FromCE(pose * Center(), extents);
}

btCollisionShape* Shape::Built() const {
    if (!built) built = Build();
    return built.get();
}

bool Shape::TakesLongToBuild() const {
    return geometry.kind == Kind::Triangles && !built;
}

std::unique_ptr<btCollisionShape> Shape::Build() const {
    switch (geometry.kind) {
        case Kind::Sphere: return std::make_unique<btSphereShape>(HalfSize().x());
        case Kind::Capsule: return MakeCapsule(HalfSize(), geometry.axis);
        case Kind::Box: return std::make_unique<btBoxShape>(HalfSize());
        case Kind::Hull:
        case Kind::Triangles: break;
    }
    if (!geometry.mesh) return nullptr;
    // Bullet's scaled mesh shape only points to the triangles, so their owner is kept as a member;
    // it is declared before built and so outlives it.
    meshShapes = MeshShapes::Of(geometry.mesh);
    const btVector3 scale = AwayFromZero(geometry.meshScale);
    if (geometry.kind == Kind::Hull) return MakeHull(meshShapes->Hull(), scale);
    btBvhTriangleMeshShape* triangles = meshShapes->Triangles();
    return triangles ? std::make_unique<btScaledBvhTriangleMeshShape>(triangles, scale) : nullptr;
}

}  // namespace Engine::Simulation
