/*
 * Finds a picture's path by environment number in the instance whose Awake() ran last, and loads
 * it on request.
 */
#include "ui/displays/EnvironmentSprites.h"

#include "engine/canvas/Sprite.h"

REGISTER_COMPONENT(EnvironmentSprites);

Engine::Asset<Engine::Sprite> EnvironmentSprites::GetSprite(int environment) {
    if (!instance) {
        Engine::Log::Error("[EnvironmentSprites] instance not found ");
        return nullptr;
    }
    // Environment 1 is entry 0: with five paths, 1 to 5 pass, while 0 and 6 are refused.
    if (environment < 1 || environment > std::ssize(instance->spritesEnvironments)) {
        Engine::Log::Error("[EnvironmentSprites] sprite not found for environment: {}", environment);
        return nullptr;
    }
    return Engine::Assets::Load<Engine::Sprite>(
        instance->spritesEnvironments[static_cast<std::size_t>(environment - 1)]);
}

void EnvironmentSprites::Describe(Engine::Fields& fields) {
    fields("spritesEnvironments", spritesEnvironments);
}
