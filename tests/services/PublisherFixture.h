#pragma once

#include "foundation/session/SessionManager.h"
#include "services/publisher/HalcynController.h"
#include "support/EngineTest.h"

/// The services as the first scene has them, before the publisher is started.
class PublisherFixture : public EngineTest {
protected:
    PublisherFixture() { LoadServices(); }

    static void LoadServices() {
        Build(R"({"HalcynController": {}})");
        ResourceHandler::LoadSessionManager();
    }

    void StartPublisher() {
        Vessa::HalcynController::Instance()->Init({});
        RunUntil(Vessa::HalcynController::IsReady);
    }
};
