// What a world's sky costs to paint, the first time and after.

#include <benchmark/benchmark.h>

#include "engine/core/Json.h"
#include "engine/render/Texture.h"

namespace {

constexpr const char* recipe = R"({"pattern": "sky", "seed": 5, "zenith": "101838", "middle": "283870",
    "horizon": "7078B0", "nadir": "182048", "sun": {"angles": [8, -20], "size": 4, "color": "FFF0C8"},
    "clouds": {"cover": 0.35, "size": 1.2, "softness": 0.2, "color": "FFE8D8", "shade": "D898A0"},
    "sea": {"cover": 0.5, "color": "7078B0", "shade": "182048"}})";

void PaintASky(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        // The text is parsed anew in each round, so the parse is part of the time.
        benchmark::DoNotOptimize(Engine::Texture::FromJson(Engine::Json::Parse(recipe))->Pixels().pixels.data());
    }
}

// Registered first and held to a single round, so that it catches the first painting in the
// process; placed after the next entry it would time a repeat.
BENCHMARK(PaintASky)->Unit(benchmark::kMillisecond)->Iterations(1)->Name("PaintASky/first");
BENCHMARK(PaintASky)->Unit(benchmark::kMillisecond);

}  // namespace
