/*
 * Loads the pieces of a ball as instances of templates, and logs an error with name and address
 * when a part is missing.
 */
#include "gameplay/ball/views/SpherePartLoader.h"

#include "gameplay/ball/labels/SphereVeil.h"

namespace ResourceHandler {

Engine::Ref<Engine::SceneObject> LoadSpherePart(std::string_view name, std::string_view path) {
    // With no path, a name such as "Ear" gives "Prefabs/_Spheres/Ear".
    const std::string address = path.empty() ? "Prefabs/_Spheres/" + std::string(name) : std::string(path);
    const auto part = TryLoadObject(address, name);
    if (!part) Engine::Log::Error("PART '{}' NOT FOUND for {}", name, address);
    return part;
}

Engine::Ref<Vessa::SphereVeil> LoadSphereVeil() {
    return LoadComponent<Vessa::SphereVeil>("Prefabs/_Spheres/SphereVeil", "SphereVeil");
}

}  // namespace ResourceHandler
