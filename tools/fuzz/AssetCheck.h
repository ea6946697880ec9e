#pragma once

// Assets as the game loads them from a JSON file of the assets folder.

#include <functional>

#include "FuzzSupport.h"
#include "engine/core/Json.h"

namespace Fuzz {

/// Parses the input as the file `source` and hands it to `make`. A fault must be a `DataError` whose message names
/// the file, or one that it uses, and the place in it, as an author needs them.
inline void CheckAsset(std::string_view input, const std::string& source,
                       const std::function<void(const Engine::Json&)>& make) {
    try {
        make(Engine::Json::Parse(input, source));
    } catch (const Engine::DataError& error) {
        // A value given to a used template is named where it lands, in the template that uses it.
        const std::string_view message = error.what();
        Require(message.find(source) != std::string_view::npos || message.find(".json: /") != std::string_view::npos,
                "a fault names the file and the place", message);
    }
    TakeMessages();
}

}  // namespace Fuzz
