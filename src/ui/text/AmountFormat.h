#pragma once

#include <cstdint>
#include <string>

namespace Vessa {

/// From 10 000 on, in groups of three digits with a thin space between them.
std::string FormatHighAmount(int value);

/// "999", "1.3K", "2M", "4.5B", "1T"
std::string FormatCompactNumber(std::int64_t number);

}  // namespace Vessa
