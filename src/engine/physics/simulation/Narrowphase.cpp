/*
 * Finds where two placed shapes touch or come within reach of each other, and appends the touches
 * in world space. `FindTouches` rejects pairs whose bounds are apart, puts the shapes in the order
 * the detectors expect and turns the results back if it swapped them. `Detector` picks a method by
 * the shapes' kinds; a mesh is split into triangles that are tested one at a time. Whatever the
 * method, results pass through `addContactPoint`, which applies the reach and leaves B's space.
 */
#include "engine/physics/simulation/Narrowphase.h"

#include <BulletCollision/CollisionDispatch/SphereTriangleDetector.h>
#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <span>

#include "engine/physics/simulation/BulletMath.h"
#include "engine/physics/simulation/Shape.h"

namespace Engine::Simulation {
namespace {

using Kind = Shape::Kind;

/// Runs Bullet's detectors with shape A placed in B's space, where numbers stay small however long the course is.
class Detector final : btDiscreteCollisionDetectorInterface::Result, btTriangleCallback {
public:
    Detector(const PlacedShape& shapeA, const PlacedShape& shapeB, float maxDistance, std::vector<Touch>& found)
        : a(shapeA.shape), b(shapeB.shape), poseOfB(shapeB.pose), reach(maxDistance), touches(found) {
        // With B at x = 5000 and A at 5001, the detectors see A at 1 and B at 0.
        input.m_transformA = shapeB.pose.inverseTimes(shapeA.pose);
        input.m_transformB.setIdentity();
    }

    void Run() {
        if (b.GetKind() == Kind::Triangles) {
            AgainstTriangles();
        } else if (a.GetKind() == Kind::Sphere && b.GetKind() == Kind::Box) {
            SphereAgainstBox();
        } else if (a.GetKind() == Kind::Box && b.GetKind() == Kind::Box) {
            btBoxBoxDetector(&As<btBoxShape>(a), &As<btBoxShape>(b)).getClosestPoints(input, *this, nullptr);
        } else {
            AgainstConvex(As<btConvexShape>(b));
        }
    }

private:
    template <class BulletShape>
    static BulletShape& As(const Shape& shape) {
        // Unchecked: the caller must have tested the kind, and `FindTouches` has made sure that
        // the built shape is not null.
        return static_cast<BulletShape&>(*shape.Built());
    }

    void setShapeIdentifiersA(int /*part*/, int /*index*/) override {}
    void setShapeIdentifiersB(int /*part*/, int /*index*/) override {}

    // Takes a point on B and a normal towards A, both in B's space. The distance is negative when
    // the shapes overlap. The normal is only rotated, as it has no position.
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        if (distance <= reach) {
            touches.push_back({poseOfB * point, poseOfB.getBasis() * normal, distance});
        }
    }

    void AgainstConvex(const btConvexShape& convex) {
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver penetration;
        const auto& own = As<btConvexShape>(a);
        // The search runs between the shapes' cores, so both margins are added or it would give up
        // too early. Margins of 0.04 and 0 with a reach of 0.02 make 0.06.
        const float range = own.getMargin() + convex.getMargin() + reach;
        input.m_maximumDistanceSquared = range * range;
        btGjkPairDetector(&own, &convex, &simplex, &penetration).getClosestPoints(input, *this, nullptr);
    }

    /// Exact, where the general method's normal would waver on a large floor and turn a rolling ball aside.
    void SphereAgainstBox() {
        const btVector3 center = input.m_transformA.getOrigin();
        const btVector3 halfSize = b.HalfSize();
        btVector3 point = center;
        // Clamping the centre to the box gives the nearest point. For a half size of 1, a centre
        // at y = 1.4 and a radius of 0.5, that is y = 1 at a distance of 0.4 - 0.5 = -0.1.
        point.setMin(halfSize);
        point.setMax(-halfSize);
        const btVector3 offset = center - point;
        if (!offset.fuzzyZero()) {
            addContactPoint(offset.normalized(), point, offset.length() - a.Radius());
            return;
        }
        // The centre is in the box, so the offset gives no direction and the nearest face is used
        // instead. For a half size of 1 and a centre at y = 0.7 the depth is 0.3, the normal +y
        // and, with a radius of 0.5, the distance -0.8.
        const btVector3 depths = halfSize - center.absolute();
        const int axis = depths.minAxis();
        btVector3 normal = Splat(0.0f);
        normal[axis] = std::copysign(1.0f, center[axis]);
        addContactPoint(normal, center + normal * depths[axis], -depths[axis] - a.Radius());
    }

    void AgainstTriangles() {
        btDbvtVolume bounds = a.Bounds(input.m_transformA);
        // Without this, triangles within reach but not yet touched would not be visited.
        bounds.Expand(Splat(reach));
        As<btConcaveShape>(b).processAllTriangles(this, bounds.Mins(), bounds.Maxs());
    }

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet's default margin would thicken the triangle and hold shapes off its surface.
        triangle.setMargin(0.0f);
        if (a.GetKind() == Kind::Sphere) {
            SphereTriangleDetector(&As<btSphereShape>(a), &triangle, reach).getClosestPoints(input, *this, nullptr);
            return;
        }
        // Tells whether this triangle added a touch; otherwise the last one could belong to
        // another triangle, or not exist.
        const std::size_t before = touches.size();
        AgainstConvex(triangle);
        if (a.GetKind() == Kind::Box && touches.size() > before) AddBoxCorners(triangle, touches.back());
    }

    /// A box that lies on a triangle's face is held at its corners. On its nearest point alone it would rock as it
    /// slides.
    void AddBoxCorners(const btTriangleShape& triangle, Touch nearest) {
        constexpr float faceAlignment = 0.98f;  // cosine
        constexpr float cornerSlack = 0.05f;    // m: the nearest point was found on a box with rounded corners
        constexpr float insideTolerance = 1e-3f;

        btVector3 normal;
        triangle.calcNormal(normal);
        const float alignment = nearest.normal.dot(poseOfB.getBasis() * normal);
        if (std::abs(alignment) < faceAlignment) return;
        // The triangle's own normal depends on its winding; this turns it to the side the nearest
        // contact pushes towards.
        normal *= std::copysign(1.0f, alignment);
        const auto& box = As<btBoxShape>(a);
        for (int i = 0; i < box.getNumVertices(); ++i) {
            btVector3 corner;
            box.getVertex(i, corner);
            corner = input.m_transformA * corner;
            const float height = normal.dot(corner - triangle.getVertexPtr(0));
            const btVector3 foot = corner - normal * height;
            // Corners beyond reach are left out, and so are those far beneath the nearest point:
            // with that at -0.01, a corner at -0.07 is refused. The foot must also lie on this
            // triangle, so that a neighbour's corners are left to the neighbour.
            if (height <= reach && height > nearest.distance - cornerSlack &&
                triangle.isInside(foot, insideTolerance)) {
                addContactPoint(normal, foot, height);
            }
        }
    }

    // The shapes and B's pose are only referred to, so they must outlive the detector.
    const Shape& a;
    const Shape& b;
    const btTransform& poseOfB;
    float reach;
    std::vector<Touch>& touches;
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
};

}  // namespace

void FindTouches(const PlacedShape& a, const PlacedShape& b, float reach, std::vector<Touch>& touches) {
    btDbvtVolume near = a.shape.Bounds(a.pose);
    near.Expand(Splat(reach));
    // The cheap bounds test comes first, so pairs that are far apart never ask for their built
    // shapes. A shape that has none touches nothing.
    if (!Intersect(near, b.shape.Bounds(b.pose)) || !a.shape.Built() || !b.shape.Built()) return;
    if (a.shape.GetKind() > b.shape.GetKind()) {
        // The detectors want the simpler shape first.
        const std::size_t first = touches.size();
        // `touches` may already hold earlier results, so only those from `first` on are turned. A
        // point at y = 0 with its normal up and a distance of -0.1 becomes one at y = -0.1 with
        // its normal down.
        Detector(b, a, reach, touches).Run();
        for (Touch& touch : std::span(touches).subspan(first)) {
            touch = {touch.point + touch.normal * touch.distance, -touch.normal, touch.distance};
        }
    } else if (a.shape.GetKind() != Kind::Triangles) {
        // Two triangle meshes get no test and so yield no touches.
        Detector(a, b, reach, touches).Run();
    }
}

}  // namespace Engine::Simulation
