/*
 * Recolours the whole row on each page change, so no earlier dot has to be remembered.
 */
#include "ui/displays/PageDotsDisplay.h"

#include "engine/canvas/Image.h"

namespace Vessa {

REGISTER_COMPONENT(PageDotsDisplay);

void PageDotsDisplay::Describe(Engine::Fields& fields) {
    fields("normalPageColor", normalPageColor)("currentPageColor", currentPageColor)("pageDots", pageDots);
}

void PageDotsDisplay::SetPageIndex(int index) {
    currentPageIndex = index;
    // An index outside the row leaves every dot in the normal colour.
    for (int page = 0; const auto& dot : pageDots) dot->color = page++ == index ? currentPageColor : normalPageColor;
}

}  // namespace Vessa
