#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class ParticleSystem;
}

namespace Vessa {

namespace Shared {
class VessaTarget;
}

/// Weather that some worlds have: particles that stay around the camera as the ball rolls on.
class WeatherEffect : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Init(Engine::Ref<Shared::VessaTarget> target, Engine::Ref<Engine::Camera> camera);

protected:
    /// The camera's place, plus `ahead` seconds of the ball's travel along its heading, plus `offset`.
    [[nodiscard]] Vector3 AroundCamera(float ahead, const Vector3& offset) const;
    virtual void SetLocation() = 0;

    Engine::Ref<Shared::VessaTarget> vessaTarget;
    Engine::Ref<Engine::Camera> theCamera;
    Engine::Ref<Engine::ParticleSystem> particles;

private:
    void LateUpdate() override { SetLocation(); }
};

/// At most one of each kind of weather is alive; `Effect` names its template and its object.
template <class Effect>
class WeatherEffectOf : public WeatherEffect {
public:
    /// The one instance; an existing one is returned as it is, following what it followed.
    static Engine::Ref<Effect> Create(Engine::Ref<Shared::VessaTarget> target, Engine::Ref<Engine::Camera> camera) {
        Engine::Ref<Effect>& instance = Engine::PerRun<Engine::Ref<Effect>>();
        if (!instance) {
            instance = Engine::Instantiate(Effect::templatePath).template GetComponent<Effect>();
            instance->Object().SetName(std::string(Effect::objectName));
            instance->Init(target, camera);
        }
        return instance;
    }
    static void Destroy() {
        if (const Engine::Ref<Effect> instance = Engine::PerRun<Engine::Ref<Effect>>())
            Engine::Destroy(instance->Object());
        Engine::PerRun<Engine::Ref<Effect>>() = nullptr;
    }
    static Engine::Transform* Root() {
        const Engine::Ref<Effect> instance = Engine::PerRun<Engine::Ref<Effect>>();
        return instance ? &instance->GetTransform() : nullptr;
    }
};

}  // namespace Vessa
