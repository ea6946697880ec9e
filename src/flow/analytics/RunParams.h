#pragma once

#include "engine/core/Json.h"

namespace Vessa {
struct SharedGameplayData;
}

/// Turns a run's record into event parameters. Their names, order and even misspellings are a wire format.
namespace Vessa::RunParams {

void AddEarnings(Engine::Json& params, const SharedGameplayData& run);
void AddSpawnpointCounts(Engine::Json& params, const SharedGameplayData& run);
/// The body of "gameplay_end": the course, its specials, the claims and both mini-games.
void AddWholeRun(Engine::Json& params, const SharedGameplayData& run);

}  // namespace Vessa::RunParams
