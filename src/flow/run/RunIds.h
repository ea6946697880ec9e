#pragma once

#include <string>

namespace Vessa::RunIds {

/// A fresh id for a run record, in the usual 36-character form: "1b4e28ba-2fa1-41d2-883f-0016d3cca427".
std::string NewGameplayID();

}  // namespace Vessa::RunIds
