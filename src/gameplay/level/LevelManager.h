#pragma once

#include "gameplay/level/LevelWindow.h"

namespace Vessa {

class SoundEmitter;

/// The campaign's window of levels. Every fourth is a bonus level, the others up to 20 have a template each, and the
/// rest are put together from sections.
class LevelManager final : public LevelWindow {
public:
    void Init(Engine::Ref<SoundController> sound, Engine::Ref<Economy> playerEconomy,
              Engine::Ref<Engine::Camera> camera, Engine::Asset<LevelTheme> defaultTheme) override;
    /// The current level is rebuilt with them at the next `LoadLevels`.
    void SetExtraSections(int count) { extraSections = count; }
    /// Appends the levels and their gates.
    void CollectWarmupRoots(std::vector<Engine::Ref<Engine::Transform>>& roots) const;

    /// Loads a level at once and outside any window, without placing it. Empty when that fails.
    static Engine::Ref<Level> Debug_LoadLevel(int levelID, int actualLevelID,
                                              const Engine::Action<Engine::Ref<SoundEmitter>>& onSoundEmitterCreated);

    int extraSections = 0;
    bool showWorldTokens = false;

private:
    void OnDestroy() override;
    Reach WindowReach() const override;
    LoadedLevel MakeEntry(int levelID) const override;
    void RequestTemplates(LoadedLevel& entry) override;
    LevelSetup SetupFor(int levelID) const override;
    void PrepareLevel(Level& level) override;
    void OnLevelPlaced(Level& level) override;
    bool HasBonusLook(int levelID) const override;
    void DressGates(int index) override;
    void OnWindowLoaded() override;

    void AttachHardSection(Level& host);
    void Attach(Level& attached, Level& host, const OrientedPoint& location);
};

}  // namespace Vessa

namespace ResourceHandler {

Engine::Ref<Vessa::LevelManager> LoadLevelManager();

}  // namespace ResourceHandler
