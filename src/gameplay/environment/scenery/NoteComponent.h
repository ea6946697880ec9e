#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// A note that a level designer leaves on a piece of scenery for the next one. It does nothing.
class NoteComponent final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("notes", notes); }

    std::string notes;
};

}  // namespace Vessa
