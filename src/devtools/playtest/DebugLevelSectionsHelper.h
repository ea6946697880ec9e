#pragma once

#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "foundation/resources/LevelMetadata.h"

namespace Vessa {

class CompositeLevel;
class Level;
class SharedData;

/// Beside a level being playtested, its two composed versions: the sections version from the level's row of the
/// section tables, laid at (150, 0, 6), and the random version from the seeded choice of sections, at (300, 0, 6).
/// A label tells which one is played, and SWITCH LEVEL goes to the next.
class DebugLevelSectionsHelper final : public Engine::Component {
public:
    static DebugLevelSectionsHelper& Instance();

    void TryCreateSectionsLevels();
    void TryCreateSectionsLevels(int levelID);
    void TryDestroyLevels();
    void ResetLevel();
    void StartLevel();
    /// The version after the current level, as SWITCH LEVEL goes; the current level when there is no other.
    [[nodiscard]] Engine::Ref<Level> NextLevel(const Engine::Ref<Level>& current) const;
    /// "LEVEL 42\nSECTIONS LEVEL", as the label reads.
    [[nodiscard]] std::string LabelText() const;

    Engine::Action<> OnLevelToggle;
    Engine::Ref<SharedData> shared;
    int levelID = 0;
    Engine::Ref<Level> originalLevel;
    Engine::Ref<CompositeLevel> sectionsLevel;
    Engine::Ref<CompositeLevel> randomLevel;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnGui() override;
    Engine::Ref<CompositeLevel> CreateVersion(const std::string& name, const std::vector<LevelMetadata>& sections,
                                              const Vector3& position);
    void SetUpVersion(CompositeLevel& composite);
};

}  // namespace Vessa
