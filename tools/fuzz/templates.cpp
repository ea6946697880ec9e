// A template: a tree of objects and their components, copied into the scene and run for a frame.

#include "AssetCheck.h"
#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"

void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    CheckAsset(input, "Prefabs/Fuzz.json", [](const Engine::Json& json) {
        const Engine::Asset<Engine::Template> made = Engine::Template::FromJson(json);
        const Engine::Ref<Engine::SceneObject> copy = &made->Instantiate();
        RunFrame();
        if (copy) Engine::DestroyImmediate(*copy);
    });
}
