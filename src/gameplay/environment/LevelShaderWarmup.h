#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Vessa {

class CompositeLevel;
class Gameplay;
class LevelManager;

/// Draws every material of the levels, their gates and portals, the ball and the weather once, off screen, before
/// play, so that the driver prepares its shaders then and not at the first sight of each. What was drawn once is not
/// drawn again while the game runs.
namespace LevelShaderWarmup {

inline constexpr std::string_view EnabledPrefKey = "debug_shader_warmup";

/// Read from the settings store once; a change counts from the next start.
bool Enabled();
bool GetEnabledPref();
void SetEnabledPref(bool enabled);

/// For home: the levels of the window, their gates, the ball and the weather.
void WarmMenu(const LevelManager& levelManager, const Gameplay& gameplay);
/// Ahead of `WarmMenu`, with the same world: has other threads make the draws that it will make, where the driver can
/// take that, so that its own draws cost the frames little. Draws nothing.
void RehearseMenu(const LevelManager& levelManager, const Gameplay& gameplay);
/// For a run through portals: its whole course with its gates and portals, the ball and the weather.
void WarmPortalRun(const CompositeLevel& level, const Gameplay& gameplay);
/// Draws what lies under `roots` and has not been drawn yet, as the game camera would.
void ScanAndDraw(const std::vector<Engine::Ref<Engine::Transform>>& roots, const Engine::Camera& gameCamera);

/// Has other threads make the draws that `ScanAndDraw` would make now, if the driver can take that.
void RehearseScanAndDraw(const std::vector<Engine::Ref<Engine::Transform>>& roots, const Engine::Camera& gameCamera);

/// The combinations of material and render state drawn so far.
int WarmedCount();
/// Whether draws wait for the hidden camera.
bool InFlight();

}  // namespace LevelShaderWarmup

}  // namespace Vessa
