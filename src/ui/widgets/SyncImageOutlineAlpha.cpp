/*
 * Copies one image's alpha to its outline in LateUpdate, so that changes made in the frame's
 * updates are already in.
 */
#include "ui/widgets/SyncImageOutlineAlpha.h"

#include "engine/canvas/Image.h"

REGISTER_COMPONENT(SyncImageOutlineAlpha);

void SyncImageOutlineAlpha::Describe(Engine::Fields& fields) {
    fields("image", image)("outline", outline);
}

void SyncImageOutlineAlpha::Start() {
    const auto own = Object().GetComponents<Engine::Image>();
    // References left unset fall back on the object's own images: the first is the image and the
    // last, if there are at least two, the outline.
    if (!image && !own.empty()) image = own.front();
    if (!outline && own.size() > 1) outline = own.back();
}

void SyncImageOutlineAlpha::LateUpdate() {
    if (image && outline) outline->SetAlpha(image->color.a);
}
