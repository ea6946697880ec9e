#include "gameplay/obstacles/skinned/SkinBarrier.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/physics/CapsuleCollider.h"

namespace Vessa {
namespace {

constexpr float smallestScale = 0.0001f;

}  // namespace

REGISTER_COMPONENT(SkinBarrier);
REGISTER_COMPONENT(SkinBarrierSpike);

void SkinBarrier::Describe(Engine::Fields& fields) {
    fields("barrier", barrier);
}

void SkinBarrier::SetSize(float scale, float lenght) {
    ResetPose(Math::one);
    if (barrier) barrier->SetLocalScale({scale, scale, lenght});
}

void SkinBarrierSpike::Describe(Engine::Fields& fields) {
    SkinBarrier::Describe(fields);
    fields("theCollider", theCollider)("hub", hub)("spike0", spike0)("spikes", spikes);
    fields("spike0Pos", spike0Pos)("spikeLength", spikeLength);
}

int SkinBarrierSpike::ExtraSpikes(float scale, float lenght) const {
    const float first = (spike0Pos + spikeLength * 0.5f) * scale;
    // An exact half goes to the even neighbour.
    return static_cast<int>(std::nearbyint((std::max(lenght, first) - first) / (spikeLength * scale)));
}

void SkinBarrierSpike::SetSize(float scale, float lenght) {
    if (scale < smallestScale) return;
    ResetPose(Math::one);
    if (barrier) barrier->SetLocalScale(Math::one);
    const int extra = ExtraSpikes(scale, lenght);
    std::erase_if(spikes, [](const Engine::Ref<Engine::SceneObject>& spike) { return !spike; });
    while (std::ssize(spikes) > extra) {
        Discard(*spikes.front());
        spikes.erase(spikes.begin());
    }
    while (std::ssize(spikes) < extra && spike0) spikes.emplace_back(Engine::Instantiate(*spike0));

    const Vector3 spikeScale(2.0f * scale);
    if (spike0) {
        auto& transform = spike0->GetTransform();
        transform.SetLocalPosition({0.0f, 0.0f, spike0Pos * scale});
        transform.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        transform.SetLocalScale(spikeScale);
    }
    if (hub) hub->SetLocalScale(spikeScale);
    for (int i = 0; i < std::ssize(spikes); ++i) {
        Engine::SceneObject& spike = *spikes[static_cast<size_t>(i)];
        spike.SetName(fmt::format("spike {}", i + 1));
        auto& transform = spike.GetTransform();
        transform.SetParent(barrier.Get(), false);
        transform.SetLocalPosition({0.0f, 0.0f, (spike0Pos + spikeLength * static_cast<float>(i + 1)) * scale});
        // Every other one turned a quarter about the bar, so that they point all ways.
        transform.SetLocalEulerAngles({i % 2 == 0 ? 90.0f : 0.0f, 90.0f, 0.0f});
        transform.SetLocalScale(spikeScale);
    }

    if (theCollider) {
        const auto k = static_cast<float>(extra);
        // From the back of the hub to the far end of the last spike's piece of bar. Its length grows by one piece a
        // spike, not two: centred as it is, two a spike would reach out behind the hub, where no spike is seen, and
        // knock the ball with nothing there.
        theCollider->SetHeight((spikeLength * k + 2.0f) * scale);
        theCollider->SetRadius(scale * 0.5f);
        theCollider->GetTransform().SetLocalPosition({0.0f, 0.0f, (spikeLength * k * 0.5f + 0.5f) * scale});
    }
}

}  // namespace Vessa
