/*
 * Loads a picture for each world in the progression and hangs it under the list, once, at the
 * start.
 */
#include "devtools/WorldPicturesShowcase.h"

#include "engine/canvas/RectTransform.h"
#include "flow/worlds/WorldsCollectionImage.h"
#include "progress/worlds/WorldsCollectionSettings.h"

namespace Vessa {

REGISTER_COMPONENT(WorldPicturesShowcase);

void WorldPicturesShowcase::Describe(Engine::Fields& fields) {
    fields("list", list)("pictureSize", pictureSize);
}

void WorldPicturesShowcase::Start() {
    for (const WorldName world : WorldsCollectionSettings::worldProgression) {
        const Engine::Ref<WorldsCollectionImage> image = ResourceHandler::LoadWorldImage(world);
        // A world without a picture is passed over and the rest still load.
        if (!image) continue;
        image->GetTransform().SetParent(&list->GetTransform(), false);
        image->Rect().SetSize(pictureSize);
        image->autoFitForHeader = true;
        image->SetActiveRotation(true);
        // Comes last, so that the fitting runs with the size and the header flag already set.
        image->AutoFit();
    }
}

}  // namespace Vessa
