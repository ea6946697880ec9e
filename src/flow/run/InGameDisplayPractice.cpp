/*
 * Writes the practice's level to a label, as a fraction up to and including the last step.
 */
#include "flow/run/InGameDisplayPractice.h"

#include "engine/canvas/Text.h"

namespace Vessa {

REGISTER_COMPONENT(InGameDisplayPractice);

std::string InGameDisplayPractice::FormatLevel(int level) {
    constexpr int steps = 2;
    // There is no lower bound, so level 0 reads "0 / 2".
    return level <= steps ? fmt::format("{} / {}", level, steps) : std::to_string(level);
}

void InGameDisplayPractice::Describe(Engine::Fields& fields) {
    fields("label", label);
}

void InGameDisplayPractice::SetProgress(int level) {
    label->SetText(FormatLevel(level));
}

}  // namespace Vessa
