#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// A piece of the pachinko board that a ball can strike, and how the board answers the strike.
class PachinkoElement : public Engine::Component {
public:
    enum class ElementType { Unknown, Needle, Diamond, Prize, Target };

    void Describe(Engine::Fields& fields) override;
    virtual void Init() {}
    /// The piece's own answer to a strike: a flash or a bounce.
    virtual void OnHit() {}

    ElementType type = ElementType::Unknown;

protected:
    void Awake() override { Init(); }
};

}  // namespace Vessa
