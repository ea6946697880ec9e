/*
 * Draws lines that last one frame by reusing a pool of line renderers. A draw call fetches the
 * run's holder, creating it if needed, and takes its next renderer; the holder's late update then
 * switches off those that the frame did not use. The frame number stored with the count tells
 * whether that count is still current.
 */
#include "engine/render/DebugLines.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"

namespace Engine::DebugLines {
namespace {

/// Keeps a line renderer for every line of the busiest frame so far, and hides those not drawn again after the
/// frame's updates.
class DebugLineHolder final : public Component {
public:
    LineRenderer& Next() {
        const int frame = Time::FrameCount();
        // The first line of a new frame starts again at the front of the pool.
        if (frame != frameOfLines) {
            frameOfLines = frame;
            used = 0;
        }
        if (used == lines.size()) {
            auto& line = SceneObject::Create("Debug line", &GetTransform()).AddComponent<LineRenderer>();
            line.useWorldSpace = true;
            line.SetSharedMaterial(Material::DefaultUnlit());
            lines.emplace_back(&line);
        }
        LineRenderer& line = *lines[used++];
        line.SetEnabled(true);
        return line;
    }

    // The count is reset only by the next line drawn, so one from an earlier frame is taken as 0.
    [[nodiscard]] int Shown() const { return frameOfLines == Time::FrameCount() ? static_cast<int>(used) : 0; }

private:
    void LateUpdate() override {
        // After five lines in one frame and two in the next, renderers 2 to 4 are switched off; a
        // frame without lines keeps none.
        const std::size_t keep = frameOfLines == Time::FrameCount() ? used : 0;
        for (std::size_t i = keep; i < lines.size(); ++i) {
            if (lines[i]) lines[i]->SetEnabled(false);
        }
    }

    std::vector<Ref<LineRenderer>> lines;
    std::size_t used = 0;
    int frameOfLines = -1;
};

REGISTER_COMPONENT(DebugLineHolder);

struct Holder {
    Ref<DebugLineHolder> component;
};

DebugLineHolder& TheHolder() {
    Ref<DebugLineHolder>& holder = PerRun<Holder>().component;
    // Also makes a new holder when the earlier one is gone.
    if (!holder) holder = SceneObject::Create("Debug lines").AddComponent<DebugLineHolder>();
    return *holder;
}

}  // namespace

void DrawLine(const Vector3& start, const Vector3& end, const Color& color, float width) {
    LineRenderer& line = TheHolder().Next();
    // A reused renderer still has its last line's values, so each call sets points, colours and
    // widths anew.
    line.points = {start, end};
    line.startColor = line.endColor = color;
    line.startWidth = line.endWidth = width;
}

void DrawRay(const Vector3& start, const Vector3& direction, const Color& color, float width) {
    DrawLine(start, start + direction, color, width);
}

int CountShown() {
    // Only looks for the holder, so that counting does not create one.
    const Ref<DebugLineHolder>& holder = PerRun<Holder>().component;
    return holder ? holder->Shown() : 0;
}

}  // namespace Engine::DebugLines
