#pragma once

#include "gameplay/machines/pachinko/PachinkoElement.h"

namespace Vessa {

/// One of the slots at the foot of the pachinko board, by its number from the left.
class PachinkoElementTarget final : public PachinkoElement {
public:
    void Describe(Engine::Fields& fields) override;

    int index = 0;
};

}  // namespace Vessa
