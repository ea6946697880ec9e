#pragma once

#include "engine/core/DateTime.h"

namespace Engine {
class Fields;
}

namespace Vessa {

/// A calendar day as an asset gives it, which need not exist.
struct DateStruct {
    static DateStruct Of(Engine::DateTime time);

    void Describe(Engine::Fields& fields);
    bool IsValid() const;
    /// The day's first instant; the earliest date there is when the day does not exist.
    Engine::DateTime DateTime() const;

    int year = 0;
    int month = 0;
    int day = 0;
};

}  // namespace Vessa
