#pragma once

namespace Vessa {

/// The rule that decides when a drag fires the jetpack. Only the debug menu changes it.
enum class JetpackActivationType { old, air, a_on, t2m0, t3mm, t2mg };

}  // namespace Vessa
