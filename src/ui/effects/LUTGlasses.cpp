/*
 * Colours a pair of glasses and toggles its two rims, which are both given the main renderer's
 * first material once that has its new colour.
 */
#include "ui/effects/LUTGlasses.h"

#include "engine/render/Renderer.h"

REGISTER_COMPONENT(LUTGlasses);

void LUTGlasses::Describe(Engine::Fields& fields) {
    fields("main", main)("rimL", rimL)("rimR", rimR);
}

void LUTGlasses::ShowRims(bool state) {
    for (const auto& rim : {rimL, rimR}) rim->Object().SetActive(state);
}

void LUTGlasses::SetColors(Color rims, Color lens) {
    main->OwnMaterial(0)->SetMainColor(rims);
    main->OwnMaterial(1)->SetMainColor(lens);
    for (const auto& rim : {rimL, rimR}) rim->SetSharedMaterial(main->SharedMaterial(0));
}
