#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Vessa {

/// A plane by a point on it and its normal, both in the space of the mesh it cuts.
struct CuttingPlane {
    Vector3 point = Math::zero;
    Vector3 normal = Math::up;
};

/// Breaks the mesh of its object into shards along planes. Each shard is an object of its own, a sibling at the
/// same place, with the material of the whole, a body and a box around it; the whole is switched off.
class MeshSplitter final : public Engine::Component {
public:
    using Pieces = std::vector<Engine::Ref<Engine::SceneObject>>;

    /// The parts of a mesh on the two sides of a plane, front first. A side with nothing on it is empty. The cut
    /// is left open, as a shell breaks; both faces of every triangle show.
    static std::pair<std::shared_ptr<Engine::Mesh>, std::shared_ptr<Engine::Mesh>> Slice(const Engine::Mesh& mesh,
                                                                                         const CuttingPlane& plane);
    /// The cells that the planes cut the mesh into, none of them empty.
    static std::vector<std::shared_ptr<Engine::Mesh>> Split(const Engine::Mesh& mesh,
                                                            std::span<const CuttingPlane> planes);

    void Describe(Engine::Fields& fields) override;
    /// Planes in world space. The shards are handed to `onDone` before the next frame.
    void Split(std::span<const CuttingPlane> worldPlanes, const std::function<void(const Pieces&)>& onDone);

    float pieceMass = 0.2f;  // kg
};

}  // namespace Vessa
