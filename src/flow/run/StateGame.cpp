#include "flow/run/StateGame.h"

namespace Vessa {

void StateGame::Enter() {}

void StateGame::Exit() {}

void StateGame::Update() {}

}  // namespace Vessa
