#pragma once

// The skinned obstacles that turn about their up axis on their schedule: hammers, propellers and barriers. The turned
// body is the obstacle's own; its skin's colliders ride on it.

#include "engine/physics/Collider.h"
#include "gameplay/obstacles/skinned/Skinable.h"
#include "gameplay/obstacles/turners/TurningObject.h"

namespace Vessa {

template <class Skins>
class SkinableTurning : public Skinable<TurningObject, Skins> {
protected:
    void DescribeTurning(Engine::Fields& fields) {
        TurningObject::Describe(fields);
        fields("initialized", this->initialized)("initialRotation", this->initialRotation);
    }

    void OnLevelInit() override { this->OnLevelInitSkin(); }

    void Init() override {
        TurningObject::Init();
        this->colliders = this->Object().template GetComponents<Engine::Collider>();
    }
};

}  // namespace Vessa
