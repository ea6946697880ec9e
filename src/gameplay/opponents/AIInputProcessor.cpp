/*
 * Hands over the pending steering vector and clears it in one exchange, so that it is spent once.
 */
#include "gameplay/opponents/AIInputProcessor.h"

namespace Vessa::AI {

REGISTER_COMPONENT(AIInputProcessor);

Vector3 AIInputProcessor::ConsumeVessaInput() {
    constexpr float nothing = 1e-10f;
    // Compared as a square, so a vector shorter than 0.00001 counts as none.
    if (Math::SqrLength(inputContainer) < nothing) return Math::zero;
    return std::exchange(inputContainer, Math::zero);
}

}  // namespace Vessa::AI
