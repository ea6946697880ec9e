#include "flow/run/ButtonSkip.h"

namespace Vessa {

REGISTER_COMPONENT(ButtonSkip);

void ButtonSkip::Describe(Engine::Fields& fields) {
    UIButtonShine::Describe(fields);
    fields("iconPlay", iconPlay)("iconFree", iconFree);
}

void ButtonSkip::SetFree(bool isFree, bool freeCard) {
    const bool free = isFree || freeCard;
    if (iconFree) iconFree->SetActive(free);
    if (iconPlay) iconPlay->SetActive(!free);
}

}  // namespace Vessa
