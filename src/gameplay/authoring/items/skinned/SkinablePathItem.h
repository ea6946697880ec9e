#pragma once

// What the items of the skinned obstacles that travel a path share: a chain of backbone segments sampled into frames,
// with no track drawn, and a platform under the level object that carries the part and shows its skin at the start
// while it is edited. The bake hands the platform over as a kinematic body with the path in the level's frame.

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "foundation/game/Layers.h"
#include "foundation/util/Utils.h"
#include "gameplay/authoring/BackbonePath.h"
#include "gameplay/authoring/LevelController.h"
#include "gameplay/authoring/LevelItem.h"
#include "gameplay/level/Level.h"
#include "gameplay/obstacles/movers/MovingSchedule.h"
#include "gameplay/sound/SoundEmitter.h"

namespace Vessa {

template <class Part>
class SkinablePathItem : public LevelItem {
public:
    int GetSurfacesCount() const override { return 1; }
    /// Where it shows at the start of its schedule.
    OrientedPoint GetVisualAnchoringPoint(int surfaceIndex) override {
        return GetSurfacePoint(surfaceIndex, {0.5f, schedule.startT}, Space::World);
    }
    /// The platform, made if it is missing.
    Engine::SceneObject& Platform() { return this->ChildOfLevelObject(platformName); }
    Part& Skinable() { return Platform().template GetOrAddComponent<Part>(); }

    typename Part::SkinType skin{};
    bool skinLocked = false;
    float size = 1.0f;
    BackbonePath path;
    /// Its turn from the path's frames, or from the item's if it does not follow the frames' turns.
    Quaternion startRotation = Math::identity;
    bool followPathRotation = true;
    MovingSchedule schedule;

protected:
    struct PathKind {
        std::string_view label;
        float spacing;  // m, at most, between frames
        std::string_view logPrefix;
    };

    explicit SkinablePathItem(const PathKind& pathKind)
        : LevelItem({.label = pathKind.label, .layer = Layers::Obstacle}), pathKind(pathKind) {
        schedule.forwardPause = 1.0f;
        schedule.backwardsPause = 1.0f;
    }

    /// A kind lists these after the base's fields.
    void DescribePath(Engine::Fields& fields) {
        fields("skin", skin)("skinLocked", skinLocked)("size", size);
        path.Describe(fields);
        fields("startRotation", startRotation)("followPathRotation", followPathRotation);
        schedule.Describe(fields);
    }
    virtual std::vector<Engine::Ref<Part>>& ListOf(Level& level) const = 0;

    void RefreshShape() override {
        LevelObject().GetTransform().SetLocalScale(Math::one);
        path.RefreshPath(Name(), pathKind.logPrefix, pathKind.spacing);
        Engine::SceneObject& platform = Platform();
        auto& transform = platform.GetTransform();
        transform.SetLocalScale(Math::one);
        Part& part = Skinable();
        part.skin = skin;
        part.size = size;
        // A course built for play gets its skins from the level; only the authoring tools show one here.
        if (LevelController::ShowsPreviews()) part.UpdateSkin();

        const float startT = schedule.startDirection < 1 ? 1.0f - schedule.startT : schedule.startT;
        const auto start = path.GetPointOnPath(startT);
        if (!start) {
            Engine::Log::Error("{}no frames to place '{}' on", pathKind.logPrefix, Name());
            return;
        }
        transform.SetLocalPosition(start->position);
        transform.SetLocalRotation(followPathRotation ? start->rotation * startRotation : startRotation);
    }

    void Bake() override {
        Engine::SceneObject& platform = Platform();
        Part& part = Skinable();
        const Engine::Transform* holder = GetTransform().Parent();
        std::vector<OrientedPoint> poses =
            path.MoverPoses(OrientedPoint(LevelObject().GetTransform()),
                            holder ? OrientedPoint(*holder) : OrientedPoint::zero, startRotation, followPathRotation);
        HandOver(platform);
        part.skin = skin;
        part.skinLocked = skinLocked;
        part.size = size;
        if (part.Handler().loadedSkin) part.DestroySkin(!Engine::Scene::IsPlaying());
        auto& body = platform.GetOrAddComponent<Engine::Rigidbody>();
        body.SetKinematic(true);
        Link<SoundEmitter>(platform).type = SoundEmitterType::MovingPlatform;
        part.SetLevel(&GetLevel());
        ListOf(GetLevel()).emplace_back(part);
        part.rigidbody = body;
        part.route.path = std::move(poses);
        part.schedule = schedule;
        TelvaneX::Utils::SetLayerWithChildren(platform.GetTransform(), Layers::Obstacle);
    }

    /// The frame at a share of the path, held in 0..1; the zero pose without frames.
    OrientedPoint FrameAt(float t) const { return path.GetPointOnPath(t).value_or(OrientedPoint::zero); }

private:
    static constexpr std::string_view platformName = "PlatformObject";
    PathKind pathKind;
};

}  // namespace Vessa
