/*
 * Stacks clean-up functions and runs them newest first until none is left.
 */
#include "engine/runtime/PerRun.h"

#include <vector>

namespace Engine::RunValues {
namespace {

std::vector<void (*)()>& Pending() {
    static std::vector<void (*)()> pending;
    return pending;
}

}  // namespace

void DropAtEnd(void (*drop)()) {
    Pending().push_back(drop);
}

void DropAll() {
    while (!Pending().empty()) {
        const auto drop = Pending().back();
        // Taken off before the call, so a drop that registers another leaves that one on top, to
        // run next.
        Pending().pop_back();
        drop();
    }
}

}  // namespace Engine::RunValues
