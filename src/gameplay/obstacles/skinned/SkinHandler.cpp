/*
 * Swaps the skin object under an obstacle until it matches the wanted name. UpdateSkin removes the
 * old skin through DestroySkin before it loads the next, and then sets the layer on whichever skin
 * is worn, new or kept.
 */
#include "gameplay/obstacles/skinned/SkinHandler.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/game/Layers.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/util/Utils.h"

namespace Vessa {

REGISTER_COMPONENT(SkinHandler);

void SkinHandler::Describe(Engine::Fields& fields) {
    fields("skinName", skinName)("loadedSkin", loadedSkin);
}

void SkinHandler::UpdateSkin() {
    if (!loadedSkin || loadedSkin->Name() != skinName) {
        if (loadedSkin) DestroySkin(!Engine::Scene::IsPlaying());
        loadedSkin = ResourceHandler::LoadSkinableItemSkin(skinName);
        // The reference is empty after a failed load, so the next UpdateSkin tries again.
        if (!loadedSkin) {
            Engine::Log::Error("\"{}\" has no skin {} and stays bare", Object().Name(), skinName);
            return;
        }
        loadedSkin->GetTransform().SetParent(&GetTransform(), false);
    }
    TelvaneX::Utils::SetLayerWithChildren(loadedSkin->GetTransform(), Layers::Obstacle);
}

void SkinHandler::DestroySkin(bool immediate) {
    if (!loadedSkin) {
        Engine::Log::Info("SkinHandler->DestroySkin: no skin found for {}", Object().Name());
        return;
    }
    if (immediate) {
        Engine::DestroyImmediate(*loadedSkin);
    } else {
        // Out of the way at once, gone at the end of the frame.
        loadedSkin->SetActive(false);
        Engine::Destroy(*loadedSkin);
    }
    // Cleared even when the object itself lasts until the end of the frame, so a skin on its way
    // out is not taken for the current one.
    loadedSkin = nullptr;
}

}  // namespace Vessa

Engine::Ref<Engine::SceneObject> ResourceHandler::LoadSkinableItemSkin(std::string_view skinName) {
    // UpdateSkin compares the instance's name with the bare skin name; an instance named otherwise
    // would be reloaded at each call.
    return TryLoadObject(fmt::format("Prefabs/_Level/Skinable/{}", skinName), skinName);
}
