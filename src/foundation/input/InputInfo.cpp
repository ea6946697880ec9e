/*
 * Formats the touch and mouse records as one line of labelled text, with frame shown as frameCount
 * and a touch's phase left out.
 */
#include "foundation/input/InputInfo.h"

#include "foundation/text/VectorText.h"

namespace TelvaneX {

std::string TouchInfo::ToString() const {
    return fmt::format("index:{} position:{} frameCount:{}", index, VectorText(position), frame);
}

std::string MouseButtonInfo::ToString() const {
    return fmt::format("index:{} position:{} deltaPosition:{} frameCount:{}", index, VectorText(position),
                       VectorText(deltaPosition), frame);
}

}  // namespace TelvaneX
