#pragma once

#include "engine/core/Event.h"

namespace Engine {
class Collider;
class Rigidbody;
struct Collision;
}  // namespace Engine

class IExplosiveLevelPart;

/// The events of the gameplay hub, by what they carry.
namespace Vessa::GameplayDelegates {

/// The trigger that the ball entered.
using KeyReached = Engine::Event<Engine::Collider&>;
using StarReached = Engine::Event<Engine::Collider&>;
using CollectableReached = Engine::Event<Engine::Collider&>;
using TutorialReached = Engine::Event<Engine::Collider&>;
/// The contact as the ball saw it, and the ball's body.
using SphereCollision = Engine::Event<const Engine::Collision&, Engine::Rigidbody&>;
/// Where something blew up, and how far it reached.
using PushObjectExplosion = Engine::Event<const Vector3&, float>;
using ColliderEvent = Engine::Event<Engine::Collider&>;
using ExplosiveTriggered = Engine::Event<IExplosiveLevelPart&>;

}  // namespace Vessa::GameplayDelegates
