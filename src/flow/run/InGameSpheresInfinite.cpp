/*
 * Plays three sparks in turn on one looping tween. Enabling the component starts the loop, while
 * Init and StopShineMove kill it; the spark times come from the described fields, so a scene can
 * set them.
 */
#include "flow/run/InGameSpheresInfinite.h"

#include "engine/canvas/RectTransform.h"
#include "ui/effects/VIPSpark.h"

namespace Vessa {

REGISTER_COMPONENT(InGameSpheresInfinite);

void InGameSpheresInfinite::Describe(Engine::Fields& fields) {
    UIButtonShine::Describe(fields);
    fields("spark1", spark1)("spark2", spark2)("spark3", spark3)("sphereSource", sphereSource);
    fields("sparkDelay1", sparkDelay1)("sparkDelay2", sparkDelay2)("sparkDelay3", sparkDelay3);
}

void InGameSpheresInfinite::Init() {
    UIButtonShine::Init();
    StopShineMove();
}

void InGameSpheresInfinite::OnEnable() {
    UIButtonShine::OnEnable();
    StartShineMove();
}

// Three glints in quick succession, then a rest; two seconds and one more, round and round.
void InGameSpheresInfinite::StartShineMove() {
    constexpr float round = 2.0f;
    constexpr float rest = 1.0f;
    // At counts from the start of the round, not from the step before: with the defaults the
    // glints come at 0.8, 1.1 and 1.3 s, and the rest that begins at 2 s ends the round at 3 s.
    tweenShine.Start(*this)
        .Wait(round)
        .At(sparkDelay1)
        .Call([this] { PlaySpark1(); })
        .At(sparkDelay2)
        .Call([this] { PlaySpark2(); })
        .At(sparkDelay3)
        .Call([this] { PlaySpark3(); })
        .At(round)
        .Wait(rest)
        .Delay(ShineDelay())
        .Loop();
}

void InGameSpheresInfinite::StopShineMove() {
    tweenShine.Kill();
}

void InGameSpheresInfinite::PlaySpark1() {
    // A spark that is not set is skipped, and the others keep their times.
    if (spark1) spark1->SparkOnce();
}

void InGameSpheresInfinite::PlaySpark2() {
    if (spark2) spark2->SparkOnce();
}

void InGameSpheresInfinite::PlaySpark3() {
    if (spark3) spark3->SparkOnce();
}

}  // namespace Vessa
