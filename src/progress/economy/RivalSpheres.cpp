#include "progress/economy/RivalSpheres.h"

#include "engine/core/Random.h"
#include "engine/runtime/PerRun.h"

namespace Vessa {
namespace {

constexpr int modelsCount = static_cast<int>(VessaSphereModels::W_Sphere_Western);
constexpr int longestStep = 9;

struct Stride {
    int index = Engine::Random::Range(0, modelsCount);
    int step = Engine::Random::Range(1, longestStep + 1);
};

}  // namespace

VessaSphereModels NextRivalSphere() {
    auto& stride = Engine::PerRun<Stride>();
    const auto model = static_cast<VessaSphereModels>(stride.index + 1);
    stride.index = (stride.index + stride.step) % modelsCount;
    return model;
}

}  // namespace Vessa
