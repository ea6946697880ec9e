#include "flow/run/RunIds.h"

#include <random>

namespace Vessa::RunIds {

std::string NewGameplayID() {
    // Its own generator: the shared one decides how levels are put together, and must not be disturbed by this.
    static std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<unsigned> digit(0, 15);
    std::string id;
    for (const int length : {8, 4, 4, 4, 12}) {
        if (!id.empty()) id += '-';
        for (int i = 0; i < length; ++i) id += "0123456789abcdef"[digit(generator)];
    }
    return id;
}

}  // namespace Vessa::RunIds
