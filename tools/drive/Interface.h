#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

/// The canvases as a player sees them, for scripts and bots.
namespace Drive::Interface {

/// An object's name or one of its components' types, after those of any of its ancestors: "ScreenPause/Close".
/// Or the words of a label, whatever their case and line breaks.
struct Query {
    std::string text;
    bool isLabel = false;
};

/// The objects on canvases that are active and not faded out, shrunk to nothing or off the screen; the topmost last.
std::vector<Engine::SceneObject*> Visible();
std::vector<Engine::SceneObject*> FindVisible(const Query& query);

/// The visible objects that would react to a tap in their middle.
std::vector<Engine::SceneObject*> Tappable();
/// Where to tap the topmost match that is not covered and would react.
std::optional<Vector2> FindTapPoint(const Query& query);
/// Why there is no such point.
std::string WhyNotTappable(const Query& query);

Vector2 MiddleOf(const Engine::SceneObject& object);

}  // namespace Drive::Interface
