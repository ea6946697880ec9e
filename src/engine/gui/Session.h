#pragma once

#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Rect.h"

struct ImDrawData;
struct ImGuiContext;

namespace Engine::Gui {

/// Dear ImGui's context and frames. It exists only once a tool has shown a control, so that players never pay for it.
class Session final : public Owner {
public:
    /// A control that takes touches, in pixels from the upper left.
    struct Target {
        Rect area;
        std::string text;
    };

    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() override;

    /// Opens this frame's screen-sized window, unless it is open.
    void BeginFrame();
    void EndFrame();
    /// Null when the last frame showed nothing.
    [[nodiscard]] ImDrawData* Picture() const { return picture; }

    /// Controls are told apart by their order, as their texts may change under the finger.
    std::string NextId();
    static void SetFontSize(float pixels);

    std::vector<Target> targets;
    /// The texts drawn where they can be seen.
    std::vector<std::string> texts;
    /// How many times a finger has taken hold of a control.
    int holds = 0;

private:
    ImGuiContext* context;
    ImDrawData* picture = nullptr;
    bool inFrame = false;
    unsigned held = 0;  // the control held, by its id
    int controlCount = 0;
};

}  // namespace Engine::Gui
