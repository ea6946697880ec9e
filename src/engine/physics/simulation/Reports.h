#pragma once

/// Tells components about contacts.

namespace Engine::Simulation {

struct Pair;

/// Calls the enter, stay or exit hooks on both sides of the pair: on each collider's object and on its body's.
void Report(Pair& pair);

}  // namespace Engine::Simulation
