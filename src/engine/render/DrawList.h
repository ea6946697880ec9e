#pragma once

#include <functional>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace Engine {

class Camera;
class Material;
class MaterialProperties;
class Mesh;

/// One look at the scene: from where, and onto which pixels.
struct View {
    const Camera* camera = nullptr;  // none for a portrait
    Matrix4 viewProjection{1.0f};
    Vector3 position{0.0f};
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};
    glm::ivec4 viewport{0};  // x, y, width, height
    /// For a view without perspective, the sun's over a shadow map: how many of its pixels a metre spans. What it
    /// draws is read for its outline alone.
    float pixelsPerMetre = 0.0f;
    /// Nothing in this view writes depth, so a test against it would always pass: it may hold an earlier view's
    /// instead, and what is drawn in it must not test.
    bool depthIsBlank = false;
    /// Drawn with its rows the other way up, for the picture's filter to turn upright (`FlipUpsideDown`).
    bool upsideDown = false;
};

/// Turns what the view draws upside down in its picture. The software driver fills a picture's tiles row by row from
/// its first row, which is the bottom one, and the threads wait for the last of them: drawn the other way up, the far,
/// busy part of a scene is filled first and the near road, quick to fill, last, so that they finish closer together.
void FlipUpsideDown(View& view);

/// One submesh to draw. What it points to must last until the camera has drawn.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    Matrix4 matrix{1.0f};
    const MaterialProperties* overrides = nullptr;
    /// Orders what is not opaque, ahead of queue and distance.
    int sortingOrder = 0;
    bool receiveShadows = true;
    /// Has stood where it is for a while, so it is worth merging with its neighbours.
    bool still = false;
};

/// What the renderers hand to a camera for one picture.
class DrawList {
public:
    using CustomDraw = std::function<void(const View&)>;

    struct Entry {
        DrawItem item;
        int queue = 0;
        float distance = 0.0f;
        CustomDraw custom;
    };

    explicit DrawList(const View& view) : view(view), sizing(view) {}

    const View& GetView() const { return view; }
    /// How many cells along its longest side are enough for what lies within these bounds, as small as the camera
    /// shows it (`Mesh::Distant`): none, for all that the mesh has, when it is large, or for a list that no camera
    /// sees. A shadow map's list goes by the smaller of its own pixels and its camera's.
    int CellsAcross(const Bounds& world) const;
    /// How far what lies within these bounds is from the camera that sizes the list, at the nearest (`Mesh::Coarser`):
    /// none for a list that no camera sees.
    float NearestDistance(const Bounds& world) const;
    /// Has `CellsAcross` go by another look too: a shadow map's list by its camera's, as a shadow is as small as the
    /// thing.
    void SizeBy(const View& look) { sizing = look; }
    /// Ignores an item that has no material or no triangles.
    void Add(const DrawItem& item);
    /// Has `draw` called in its turn, with the camera's target bound. It may leave any other state changed.
    void AddCustom(int queue, int sortingOrder, Vector3 position, CustomDraw draw);

    std::vector<Entry>& Entries() { return entries; }

private:
    View view;
    View sizing;
    std::vector<Entry> entries;
};

}  // namespace Engine
