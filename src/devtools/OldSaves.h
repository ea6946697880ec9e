#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// The old inventory formats on the developer's desk: plants a stored record of any of versions 1 to 5 in the scene's
/// own store, shows what the data handler makes of it (the format an app version wrote, the stored version, whether
/// the inventory and the progress queue pass their tags), converts it and shows the converted record.
class OldSaves final : public Engine::Component {
public:
    /// A record with a player: three levels of three stars in 30 s, and two balls.
    static constexpr std::string_view samplePlayer = "Ada";
    static constexpr int sampleLevels = 3;
    static constexpr int sampleTime = 30'000;  // ms

    void Describe(Engine::Fields& fields) override;

    /// The shipped default record of that version, with the sample player when `withPlayer`.
    void Plant(int version);
    /// Changes a character of the stored text, so that its tag (or, for the plain formats, its JSON) no longer holds.
    void DamageStoredText();
    void QueueProgressFile();
    void DamageLastProgressFile();
    /// The chain from the format that the app version wrote, up to the fourth.
    void Convert();
    /// What the fifth format makes of the stored record; nothing is stored.
    void ReadAsFifth();
    /// The current format's record takes the stored one; shows whether it stored anything.
    void StoreAsCurrent();
    /// Loads the economy as the game does, once with damaged data found.
    void LoadEconomyWithDamageFound();

    std::string appVersion = "1.0.6";
    bool withPlayer = true;

private:
    void Start() override;
    void OnGui() override;
    void Refresh();
    std::string ReadConverted() const;

    std::vector<std::string> detected;  // what the handler says of the store, after each action
    std::string done;                   // what the last action did
    std::string converted;
    std::string fifth;
};
