#pragma once

#include "engine/core/Fields.h"

namespace Vessa {

/// The player's two volumes, each 0..1, as they are stored.
class SoundStorableData {
public:
    void Describe(Engine::Fields& fields);

    void Load();
    void MarkForSaving() { someValueChanged = true; }
    /// Writes only after a change.
    void Save();

    float musicVolume = 1;
    float soundVolume = 1;

private:
    bool someValueChanged = false;
};

}  // namespace Vessa
