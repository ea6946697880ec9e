#pragma once

namespace Vessa {

/// One of a level's alternative groups of objects. `Default` objects are always there.
enum class LevelSetup { Default, Setup_1, Setup_2, Setup_3, Setup_4, Setup_5 };

}  // namespace Vessa
