#pragma once

// The base of everything that an authored level is made of. An item hangs on a surface of another, keeps its level
// object up to date while it is edited, and at the bake hands that object to the level and disappears.

#include <functional>

#include "engine/scene/Component.h"
#include "foundation/math/OrientedPoint.h"
#include "gameplay/authoring/Surfaces.h"
#include "gameplay/geometry/MeshStats.h"
#include "gameplay/level/LevelSetup.h"
#include "gameplay/level/Space.h"

namespace Vessa {

namespace BBCurve {
struct Slice3D;
}
class Level;
class LevelTheme;

enum class EditSpace { Pivot, Parent, World };

class LevelItem : public Engine::Component {
public:
    /// Pieces of the same type can be joined end to end.
    enum class ItemType { undefined = 0, terrain = 1, pipe = 2, halfPipe = 2 };

    /// What sets one kind of item apart, given to the constructor.
    struct Kind {
        std::string_view label;  // names the item; empty keeps the name it has
        /// The template of its level object; without one that starts empty.
        std::string_view model;
        int layer = 0;  // of an empty level object
        /// Whether it may belong to a setup is the kind's to say, not a level's: the markers never do, whatever a
        /// level holds, and a course sets only the setup itself.
        bool canHaveLevelSetup = true;
        ItemType type = ItemType::undefined;
        /// What older levels call the level object.
        std::array<std::string_view, 2> olderNames{};
    };

    /// A kind lists its own fields after calling this.
    void Describe(Engine::Fields& fields) override;

    /// Whether items are being edited, rather than played.
    static bool IsEditing();

    /// The child "LevelObject", made on first use; an empty one once the item has destroyed its own.
    Engine::SceneObject& LevelObject();

    virtual void Init();
    /// Names the item, then `RefreshShape` and `RefreshLocation`.
    virtual void Refresh();
    virtual void RefreshLocation();
    /// `Bake`, then enters what was handed over in the item's setup and destroys the item.
    void PrepareForGame();

    // Surfaces

    virtual int GetSurfacesCount() const;
    /// `GetLocalSurfacePoint`, carried to the world if asked.
    virtual OrientedPoint GetSurfacePoint(int surfaceIndex, Vector2 relativePosition, Space relativeTo);
    virtual Vector2 GetSurfaceDefaultRelativePosition(int surfaceIndex) const;
    virtual const BBCurve::Slice3D* GetSurfaceSlice(int surfaceIndex) const;
    virtual OrientedPoint GetVisualAnchoringPoint(int surfaceIndex);

    // From the level object's frame, without its scale, to the world.
    OrientedPoint TransformOrientedPoint(const OrientedPoint& orientedPoint);
    Vector3 TransformPoint(const Vector3& point);
    Quaternion GetLevelObjectRotation() { return LevelObject().GetTransform().Rotation(); }
    Quaternion GetLevelObjectLocalRotation() { return LevelObject().GetTransform().LocalRotation(); }

    // Placement. The scene follows at the next `RefreshLocation`.

    Vector3 GetPosition(EditSpace space) const;
    Quaternion GetRotation(EditSpace space) const;
    void SetPosition(const Vector3& position, EditSpace space);
    void SetRotation(const Quaternion& rotation, EditSpace space);
    void UpdateWorldLocation();
    void SetPivot(int surfaceIndex, Vector2 surfacePoint, bool lockWorld, bool lockParent);
    void SetParentAchoringPoint(LevelItem* anchoringParent, int anchoringSurfaceIndex, Vector2 anchoringSurfacePoint,
                                bool lockWorld, bool lockParent);
    OrientedPoint GetParentAnchoringPoint() const;
    /// From the middle of the parent's surface to the middle of the pivot's.
    Vector3 GetConnectDisplacement();
    Vector3 GetCumulatedConnectDisplacement();

    // The anchoring tree

    bool HasChild(const LevelItem* item) const;
    void AddAnchoredChild(LevelItem* item) { anchoredChildren.emplace_back(item); }
    bool RemoveAnchoredChild(const LevelItem* item);
    std::vector<Engine::Ref<LevelItem>> GetAnchoredChildren() const { return anchoredChildren; }
    void GetAnchoredChildrenRecursive(std::vector<Engine::Ref<LevelItem>>& allChildren) const;
    bool ExistsInChildren(const LevelItem* item) const;
    bool CheckCircularParenting() const;
    void RefreshWithChildren();

    ItemType Type() const { return kind.type; }

    int instanceId = 0;
    Engine::Ref<LevelItem> anchorParent;
    int anchorSurfaceIndex = -1;
    Vector2 anchorSurfacePoint = Surfaces::middle;
    bool terrainInversConnect = false;
    int pivotSurfaceIndex = 0;
    Vector2 pivotSurfacePoint = Surfaces::middle;
    Vector3 pivotSurfacePointOffset;
    Vector3 offsetPosition;
    Quaternion offsetRotation;
    bool lockChildrenPosition = false;
    bool lockChildrenRotation = false;
    LevelSetup levelSetup = LevelSetup::Default;
    MeshStats meshStats;
    MeshStats colliderStats;
    bool cloned = false;            // a copy that is to stay where it is
    bool preparingForGame = false;  // its parent's list is left alone when it goes

protected:
    explicit LevelItem(const Kind& kind) : kind(kind) {}

    /// Brings the level object's size, meshes and materials in line with the fields. It runs more than once.
    virtual void RefreshShape() {}
    /// Turns the level object into parts of the level: `HandOver`, `Link` and their fields.
    virtual void Bake() {}
    /// In the level object's frame.
    virtual OrientedPoint GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition);
    virtual std::string Label() const { return std::string(kind.label); }
    /// Whether a name that a designer began with "error", to flag the piece, outlasts the refreshes.
    virtual bool KeepsFlaggedName() const { return false; }

    void SetName(std::string_view name);

    /// The level object's child of that name, made if it is missing; `onMade` readies one that it has just made.
    Engine::SceneObject& ChildOfLevelObject(std::string_view name,
                                            const std::function<void(Engine::SceneObject&)>& onMade = {});
    /// Names an object after the item and moves it under the level, where it outlives the item.
    Engine::SceneObject& HandOver(Engine::SceneObject& object);
    Engine::SceneObject& HandOver() { return HandOver(LevelObject()); }
    /// The object's part of that type, added if it is missing, and linked to the level.
    template <class Part>
    static Part& Link(Engine::SceneObject& object) {
        Part& part = object.GetOrAddComponent<Part>();
        part.SetLevel(&GetLevel());
        return part;
    }
    /// The level object, or one of the children that older levels name so, without making one.
    Engine::SceneObject* FindLevelObject();
    /// Destroys the level object at once, and makes no other from the kind's template.
    void DestroyLevelObject();
    bool DestroyedLevelObject() const { return levelObjectDestroyed; }
    /// Has the object show only with the bonus portal or the hard section, if the item is tagged for one of them.
    void EnterTaggedLists(Engine::SceneObject& object) const;
    /// Handing over does this by itself.
    void AddGameObjectToLevelSetup(Engine::SceneObject& object) const;

    static Level& GetLevel();
    static const LevelTheme& Theme();
    OrientedPoint WorldPose() const { return OrientedPoint(GetTransform()); }
    /// The world pose of the level object's child "Arrow", which is then hidden.
    std::optional<OrientedPoint> TakeArrow();
    /// Writes that pose into one of the level's optional locations, if there is an arrow.
    void TakeArrow(bool& hasLocation, OrientedPoint& location);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool HasSetup() const { return kind.canHaveLevelSetup && levelSetup != LevelSetup::Default; }
    OrientedPoint AnchoringFrame() const { return Surfaces::Turned(GetParentAnchoringPoint()); }
    void UpdateSceneTransfom();
    void PrepareLevelSetup();
    bool IsDuplicate() const;
    void OnDuplicated();
    void ResetOffsets();

    Kind kind;
    bool levelItemInitialized = false;
    std::vector<Engine::Ref<LevelItem>> anchoredChildren;
    Vector3 worldPosition;
    Quaternion worldRotation;
    Engine::Ref<Engine::SceneObject> levelObject;
    bool levelObjectDestroyed = false;
    std::vector<Engine::Ref<Engine::SceneObject>> handedOver;
};

}  // namespace Vessa
