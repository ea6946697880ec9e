/*
 * Converts between an asset's year, month and day and an engine date, checking that the day
 * exists.
 */
#include "progress/seasons/DateStruct.h"

#include "engine/core/Fields.h"

namespace Vessa {

DateStruct DateStruct::Of(Engine::DateTime time) {
    const Engine::DateTime::Calendar calendar = time.ToCalendar();
    return {calendar.year, calendar.month, calendar.day};
}

void DateStruct::Describe(Engine::Fields& fields) {
    fields("year", year)("month", month)("day", day);
}

bool DateStruct::IsValid() const {
    // These bounds come first, so that no date is built from an impossible month. 30 February 2023
    // passes them, but 1 February plus 29 days is 2 March, and month 3 is not 2.
    const bool inRange = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    // A day that its month lacks runs over into the next one.
    return inRange && Of(Engine::DateTime::From({year, month, 1}) + Engine::TimeSpan::FromDays(day - 1)).month == month;
}

Engine::DateTime DateStruct::DateTime() const {
    return IsValid() ? Engine::DateTime::From({year, month, day}) : Engine::DateTime{};
}

}  // namespace Vessa
