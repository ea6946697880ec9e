#pragma once

// The helpers of the theme editor: one on each course object of the edited level, which writes a material that a
// designer put on the object into its kind's set of the theme.

#include "engine/scene/Component.h"

class MaterialSet;

namespace Vessa {

class LevelPart;
class LevelThemeEdit;

/// The base of the helpers. From `Init` on it listens to its editor: when the theme changes, its course object dresses
/// again from the theme and the helper takes what it shows as the materials it remembers.
class LTHelperLevelPart : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    virtual void Init(LevelPart& part, LevelThemeEdit& edit);
    /// Takes the materials that the renderers show as the remembered ones.
    virtual void UpdateStoredMaterials() {}
    virtual void LevelThemeEditor_OnLevelThemeChanged();
    /// The set of the current theme that this helper writes into; null without one.
    virtual MaterialSet* ThemeSet() const { return nullptr; }

    Engine::Ref<LevelThemeEdit> levelThemeEdit;
    Engine::Ref<LevelPart> levelPart;

protected:
    /// Has the editor put the theme on the level and tell every helper.
    void OnThemeChanged();
    void OnDestroy() override;
};

/// Puts the helper of its kind on every course object under `level`, initialised with `edit`. Gives how many.
int AttachThemeHelpers(Engine::SceneObject& level, LevelThemeEdit& edit);

}  // namespace Vessa
