#pragma once

#include "engine/render/Roster.h"

namespace Engine {

/// Darkens what lies close to a ball, which sets it on the ground wherever the sun stands.
/// A camera draws only the nearest one.
class ContactShadow final : public Roster<ContactShadow> {
public:
    void Describe(Fields& fields) override;

    /// Scaled with the object.
    float radius = 0.5f;
};

}  // namespace Engine
