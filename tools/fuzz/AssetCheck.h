#pragma once

// Assets as the game loads them from a JSON file of the assets folder.

#include <functional>

#include "FuzzSupport.h"
#include "engine/core/Json.h"

namespace Fuzz {

/// Parses the input as the file `source` and hands it to `make`. A fault must be a `DataError` whose message names
/// the file, as an author needs it to find the place.
inline void CheckAsset(std::string_view input, const std::string& source,
                       const std::function<void(const Engine::Json&)>& make) {
    try {
        make(Engine::Json::Parse(input, source));
    } catch (const Engine::DataError& error) {
        Require(std::string_view(error.what()).find(source) != std::string_view::npos,
                "a fault names the file and the place", error.what());
    }
    TakeMessages();
}

}  // namespace Fuzz
