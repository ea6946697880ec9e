#include "engine/core/Enum.h"

#include "engine/core/Format.h"

namespace Engine::Detail {

// The signature ends in "values = {(Shape)-1, Shape::Box, Shape::Ball, (Shape)2}]"; only the casts have no name.
std::vector<EnumEntry> ParseEnumerators(std::string_view signature, int firstValue) {
    const auto begin = signature.find("= ") + 3;
    const std::string_view list = signature.substr(begin, signature.size() - begin - 2);

    std::vector<EnumEntry> entries;
    int value = firstValue;
    for (const std::string_view spelt : Split(list, ',')) {
        const std::string_view name = Trim(spelt.substr(spelt.find_last_of(":)") + 1));
        if (!ParseNumber<long>(name)) entries.push_back({value, name});
        ++value;
    }
    return entries;
}

}  // namespace Engine::Detail
