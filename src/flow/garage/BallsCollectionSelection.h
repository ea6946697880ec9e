#pragma once

#include "engine/animation/Tween.h"
#include "ui/framework/UIItem.h"

namespace Vessa {

class BallsCollectionItem;

/// The frame that marks the tile of the ball on show, and glides to the next one.
class BallsCollectionSelection final : public UIItem {
public:
    static constexpr float glideSeconds = 0.15f;

    /// The last one made.
    static inline Engine::Ref<BallsCollectionSelection> instance;

    /// From wherever it is now; a glide under way is dropped.
    void GoTo(const BallsCollectionItem& tile);
    void StopMove() { moveTween.Kill(); }

    void Init() override;

private:
    Engine::Tween moveTween;
};

}  // namespace Vessa
