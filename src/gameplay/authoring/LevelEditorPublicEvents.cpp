/*
 * Fires the load event before it searches the scene, so that the listeners act first.
 */
#include "gameplay/authoring/LevelEditorPublicEvents.h"

#include "engine/scene/Scene.h"
#include "gameplay/level/Level.h"

Engine::Ref<Vessa::Level> ResourceHandler::LoadExistingLevel() {
    Vessa::LevelEditorPublicEvents::FireLoadExistingLevel();
    return Engine::Scene::FindComponent<Vessa::Level>();
}
