#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// Base of the components on the root of a skin, which fit the skin's model to its obstacle's dimensions. Every fit
/// starts from the skin's own pose at the obstacle's origin.
class SkinView : public Engine::Component {
protected:
    /// Local position zero, no turn, and this scale.
    void ResetPose(const Vector3& scale);
    /// Gone at the end of the frame while the game runs, at once while it is edited.
    static void Discard(Engine::SceneObject& object);
};

}  // namespace Vessa
