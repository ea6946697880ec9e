/*
 * Counts samples by marker name in a map held by `PerRun`, so the counts start afresh with each
 * run of the engine.
 */
#include "engine/runtime/Profiler.h"

#include "engine/runtime/PerRun.h"

namespace Engine::Profiler {
namespace {

struct Markers {
    std::map<std::string, int, std::less<>> samples;
};

}  // namespace

void Sample(std::string_view marker) {
    auto& samples = PerRun<Markers>().samples;
    // The map's transparent comparison takes the view as it is; a string is made only for a marker
    // the map lacks.
    const auto found = samples.find(marker);
    if (found != samples.end()) {
        ++found->second;
    } else {
        samples.emplace(marker, 1);
    }
}

const std::map<std::string, int, std::less<>>& Samples() {
    return PerRun<Markers>().samples;
}

void Clear() {
    PerRun<Markers>().samples.clear();
}

}  // namespace Engine::Profiler
