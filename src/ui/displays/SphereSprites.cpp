#include "ui/displays/SphereSprites.h"

#include "engine/canvas/Sprite.h"
#include "progress/economy/RivalSpheres.h"

REGISTER_COMPONENT(SphereSprites);

using Vessa::VessaSphereModels;

Engine::Asset<Engine::Sprite> SphereSprites::GetSprite(VessaSphereModels sphereModel) {
    if (!instance) {
        Engine::Log::Error("[SphereSprites] instance not found ");
        return nullptr;
    }
    const auto load = [](VessaSphereModels model) {
        return Engine::Assets::TryLoad<Engine::Sprite>(instance->pathPrefix + Engine::EnumName(model));
    };
    if (auto sprite = load(sphereModel)) return sprite;
    Engine::Log::Error("[SphereSprites] sprite not found for sphere model: {}", Engine::EnumName(sphereModel));
    return load(VessaSphereModels::Tarvik);
}

Engine::Asset<Engine::Sprite> SphereSprites::GetNextSprite() {
    return instance ? GetSprite(GetNextSphereModel()) : nullptr;
}

VessaSphereModels SphereSprites::GetNextSphereModel() {
    return Vessa::NextRivalSphere();
}

void SphereSprites::Describe(Engine::Fields& fields) {
    fields("pathPrefix", pathPrefix);
}
