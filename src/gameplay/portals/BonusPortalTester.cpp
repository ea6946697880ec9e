#include "gameplay/portals/BonusPortalTester.h"

#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "gameplay/portals/BonusLevelPortalController.h"

REGISTER_COMPONENT(BonusPortalTester);

void BonusPortalTester::Describe(Engine::Fields& fields) {
    fields("bonusPortal", bonusPortal)("portalTexture", portalTexture)("isActive", isActive);
}

void BonusPortalTester::Start() {
    if (bonusPortal) bonusPortal->SetActive(true, portalTexture);
}

void BonusPortalTester::Update() {
    // The first release keeps the portal that the start switched on; the second hides it.
    if (!bonusPortal || !Engine::Input::GetKeyUp(Engine::Key::A)) return;
    isActive = !isActive;
    bonusPortal->SetActive(isActive, portalTexture);
}
