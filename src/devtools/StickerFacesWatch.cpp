/*
 * Shows on two labels and a row of pictures what the sticker mapping is doing, and lets two
 * buttons change it. Switch and NextList act on the mapping and update no label themselves. Update
 * reads the mapping's state afresh each frame, so the display also follows changes that come from
 * elsewhere.
 */
#include "devtools/StickerFacesWatch.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "gameplay/ball/stickers/StickerMappingController.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(StickerFacesWatch);

void StickerFacesWatch::Describe(Engine::Fields& fields) {
    fields("mapping", mapping)("lists", lists)("row", row)("facesLabel", facesLabel)("stickersLabel", stickersLabel);
    fields("switchButton", switchButton)("listButton", listButton);
}

void StickerFacesWatch::Start() {
    switchButton->AddListener(*this, &StickerFacesWatch::Switch);
    listButton->AddListener(*this, &StickerFacesWatch::NextList);
}

void StickerFacesWatch::Switch() {
    const bool on = !mapping->IsEnabled();
    mapping->SetEnabled(on);
    // Copies are asked for only on the way on; on the way off, disabling the mapping is all that
    // is done here.
    if (on) mapping->UpdateTextures();
}

void StickerFacesWatch::NextList() {
    // Also keeps the remainder below from dividing by zero.
    if (lists.empty()) return;
    // The index starts at 0 and moves before it is used, so with three lists the presses take 1,
    // 2, 0. A single list is read again at each press.
    list = (list + 1) % lists.size();
    mapping->stickersList = lists[list];
    mapping->UpdateTextures();
}

void StickerFacesWatch::Update() {
    // A missing material or a missing copy counts as not worn, so two empty textures can't pass
    // for a match.
    const auto wears = [](const Engine::Asset<Engine::Material>& material, const auto& copy) {
        return material && copy && material->MainTexture() == copy;
    };
    // The lit and the unlit material of a face share that face's one copy, and all four must wear
    // theirs before the label says so.
    const bool copies = wears(mapping->materialFace1, mapping->targetTextureFace1) &&
                        wears(mapping->materialFace2, mapping->targetTextureFace2) &&
                        wears(mapping->materialFace1_unlit, mapping->targetTextureFace1) &&
                        wears(mapping->materialFace2_unlit, mapping->targetTextureFace2);
    // Taken from the first face alone. The 0 for a missing copy is never printed, since `copies`
    // is then false.
    const int side = mapping->targetTextureFace1 ? mapping->targetTextureFace1->Width() : 0;
    facesLabel->SetText(copies ? fmt::format("FACES WEAR THEIR COPIES, {} PX", side) : "FACES AS MADE");

    std::string read;
    // A space goes before each number but the first: 3 and 7 give "3 7".
    for (const int sticker : mapping->stickers) read += fmt::format("{}{}", read.empty() ? "" : " ", sticker);
    stickersLabel->SetText(fmt::format("READ {} FROM {}", read.empty() ? "NOTHING" : read,
                                       mapping->stickersList.empty() ? "AN EMPTY LIST" : mapping->stickersList));
    for (std::size_t at = 0; at < row.size(); ++at) {
        // Places beyond the stickers read get no sprite and are hidden; stickers beyond the row's
        // length are left out of it.
        const auto sprite = at < mapping->stickers.size() ? mapping->GetStickerSprite(mapping->stickers[at]) : nullptr;
        row[at]->Object().SetActive(sprite != nullptr);
        if (sprite) row[at]->sprite = sprite;
    }
}

}  // namespace Vessa
