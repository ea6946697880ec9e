/*
 * Chooses the looks of obstacles, environments and themes from a progress number. Each getter
 * builds its order on its first call and keeps it, and Cycle picks the entry for the progress. The
 * orders come from seeded draws, so they do not depend on when they are built.
 */
#include "progress/economy/Skins.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "foundation/util/Utils.h"
#include "progress/economy/Cycle.h"

namespace Vessa::EconomySettings {
namespace {

/// An order of looks from 1 to `last`. Its length is also its seed; unequal lengths keep the orders out of step.
template <class Look>
std::vector<Look> MakeOrder(int length, Look last, std::initializer_list<Look> opening = {}, bool scramble = false,
                            int offset = 0) {
    std::vector<Look> order;
    // Numbers start at 1, so the PlaceHolder look at 0 is not drawn. The offset shifts the range:
    // last 20 with offset 10 draws 1 to 10 and gives 11 to 20.
    for (const int number : GetUniqueNumberSequence(length, length, static_cast<int>(last) - offset, scramble)) {
        order.push_back(static_cast<Look>(number + offset));
    }
    // Overwrites the first entries and keeps the length. The copy has no bounds check, so the
    // opening must not be longer than the order.
    std::ranges::copy(opening, order.begin());
    return order;
}

}  // namespace

std::vector<int> GetUniqueNumberSequence(int seed, int length, int count, bool scramble) {
    constexpr int rotations = 100;
    const Engine::Random::ScopedSeed seeded(seed);

    std::vector<int> sequence;
    // Replaced at i = 0, yet this draw advances the generator: without it the later rotations, and
    // so all orders, would change.
    int rotation = Engine::Random::Range(0, rotations);
    for (int i = 0; i < length; ++i) {
        if (i % count == 0) rotation = Engine::Random::Range(0, rotations);
        // With a count of 3 and a rotation of 5, a run gives 3, 1, 2. The count must not be 0.
        sequence.push_back((i + rotation) % count + 1);
    }
    // Done while the seed still holds, so draws it takes from the shared generator repeat too.
    if (scramble) TelvaneX::Utils::ScrambleList(sequence);
    return sequence;
}

SkinsBox GetSkinBox(int progress) {
    static const auto order = MakeOrder(11, SkinsBox::Safebox);
    return Cycle(order, progress);
}

SkinsCrate GetSkinCrate(int progress) {
    static const auto order = MakeOrder(13, SkinsCrate::Tire);
    return Cycle(order, progress);
}

SkinsWall GetSkinWall(int progress) {
    static const auto order = MakeOrder(15, SkinsWall::Roadblock);
    return Cycle(order, progress);
}

SkinsSpike GetSkinSpike(int progress) {
    static const auto order = MakeOrder(17, SkinsSpike::Roadcone);
    return Cycle(order, progress);
}

SkinsSlider GetSkinSlider(int progress) {
    static const auto order = MakeOrder(19, SkinsSlider::NinjaStar);
    return Cycle(order, progress);
}

SkinsHammer GetSkinHammer(int progress) {
    static const auto order = MakeOrder(21, SkinsHammer::Toy);
    return Cycle(order, progress);
}

SkinsPropeller GetSkinPropeller(int progress) {
    static const auto order = MakeOrder(23, SkinsPropeller::TreeLog,
                                        {SkinsPropeller::Sweeper, SkinsPropeller::TreeLog, SkinsPropeller::Sausage});
    return Cycle(order, progress);
}

SkinsBarrier GetSkinBarrier(int progress) {
    static const auto order = MakeOrder(25, SkinsBarrier::BaseballBat);
    return Cycle(order, progress);
}

int GetRealisticEnvironment(int progress) {
    // The opening ids are final ones, as the offset is not added to them.
    static const auto order = MakeOrder(44, 20, {20, 12, 11}, /*scramble=*/true, /*offset=*/10);
    return Cycle(order, progress);
}

int GetRealisticLevelTheme(int progress) {
    static const auto order = MakeOrder(8, 4, {}, /*scramble=*/true);
    return Cycle(order, progress);
}

}  // namespace Vessa::EconomySettings
