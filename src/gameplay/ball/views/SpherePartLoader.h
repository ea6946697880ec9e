#pragma once

#include <string_view>

#include "foundation/resources/ResourceHandler.h"

namespace Vessa {
class SphereVeil;
}

namespace ResourceHandler {

/// An instance of a ball's piece, by default "Prefabs/_Spheres/" + name; nothing, and an error, when there is no such
/// template.
Engine::Ref<Engine::SceneObject> LoadSpherePart(std::string_view name, std::string_view path = {});

/// The veil of the ball collection, made once and kept hidden.
Engine::Ref<Vessa::SphereVeil> LoadSphereVeil();

}  // namespace ResourceHandler
