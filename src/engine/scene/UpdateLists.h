#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The enabled components that want each of a frame's calls, in execution order.
class UpdateLists {
public:
    static void Add(Component& component);
    static void Clear();

    static void RunStarts();
    static void RunFixedUpdates() { Run(Component::FixedTick, &Component::FixedUpdate); }
    static void RunUpdates() { Run(Component::UpdateTick, &Component::Update); }
    static void RunLateUpdates() { Run(Component::LateTick, &Component::LateUpdate); }
    static void RunGui() { Run(Component::GuiTick, &Component::OnGui); }

private:
    struct Entry;
    struct Lists;

    static Lists& GetLists();
    static void Run(Component::Tick tick, void (Component::*call)());
};

}  // namespace Engine
