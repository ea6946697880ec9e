#include "gameplay/camera/CameraOperator.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/CameraModeTable.h"
#include "gameplay/camera/free/VessaMouseOrbitPoseProvider.h"
#include "gameplay/camera/providers/HardSectionFinishCameraPoseProvider.h"
#include "gameplay/camera/providers/StartProviders.h"

namespace Vessa {

REGISTER_COMPONENT(CameraOperator);

template <class Provider>
Provider& CameraOperator::ProviderOf(Mode mode) const {
    return dynamic_cast<Provider&>(*providers.at(mode));
}

void CameraOperator::Describe(Engine::Fields& fields) {
    fields("theCamera", theCamera)("vessaTarget", vessaTarget);
}

void CameraOperator::Init() {
    InitPoseProviders();
    Show(Mode::game);
}

void CameraOperator::InitPoseProviders() {
    for (const CameraModeRow& row : CameraModeRow::All()) {
        Engine::Ref<Engine::Component>& provider = providers[row.mode];
        if (!provider) provider = Object().AddComponent(row.provider);
        provider->SetEnabled(row.mode == shownMode);
        if (const auto chase = Engine::ComponentCast<GameCameraPoseProvider>(*provider)) chase->SetUp(vessaTarget);
    }
    SetVessaTarget(vessaTarget);
}

void CameraOperator::ChangeMode(Mode mode) {
    theCamera->Object().SetActive(true);
    Show(mode);
}

void CameraOperator::Show(Mode mode) {
    providers.at(shownMode)->SetEnabled(false);
    if (const CameraModeRow* const row = CameraModeRow::Find(mode)) {
        if (const auto predecessor = row->Predecessor(currentMode)) {
            ProviderOf<GameCameraPoseProvider>(mode).SyncWithGamePoseProvider(
                ProviderOf<GameCameraPoseProvider>(*predecessor));
        }
        shownMode = mode;
    }
    providers.at(shownMode)->SetEnabled(true);
    currentMode = mode;
}

void CameraOperator::ChangeMode() {
    switch (shownMode) {
        case Mode::game: return Show(Mode::freelook);
        case Mode::freelook: return Show(Mode::mouseorbit);
        case Mode::mouseorbit: return Show(Mode::game);
        default: return;
    }
}

bool CameraOperator::RestrictPlayerControl() const {
    return shownMode == Mode::freelook || shownMode == Mode::mouseorbit;
}

void CameraOperator::SetVessaTarget(Engine::Ref<Shared::VessaTarget> target) {
    ProviderOf<GameCameraPoseProvider>(Mode::game).vessaTarget = target;
    ProviderOf<VessaMouseOrbitPoseProvider>(Mode::mouseorbit).vessaTarget = target;
}

void CameraOperator::SetCameraPaths(std::vector<std::shared_ptr<PointsPath>> paths) {
    ProviderOf<GameCameraPoseProvider>(Mode::game).cameraPaths = std::move(paths);
}

void CameraOperator::Reset(const OrientedPoint& positionAndOrientation, float cameraStartDistanceOffset) {
    if (currentMode != Mode::game && currentMode != Mode::menu && currentMode != Mode::gate) return;
    auto& provider = ProviderOf<GameCameraPoseProvider>(currentMode);
    provider.Reset();
    GameCameraProps view = GameCameraProps::Resting(Math::zero, CompassHeading(positionAndOrientation.Forward()));
    view.distance += cameraStartDistanceOffset;
    provider.SetCurrentProps(view);
}

void CameraOperator::Shake(float shakeDuration, float shakeMagnitude) {
    if (!shake.IsRunning()) shake = StartRoutine(RunShake(shakeDuration, shakeMagnitude));
}

void CameraOperator::StopShake() {
    shake.Stop();
    if (theCamera) theCamera->GetTransform().SetLocalPosition(Math::zero);
}

Engine::Routine CameraOperator::RunShake(float duration, float magnitude) {
    constexpr float fullStrengthShare = 0.75f;
    for (float elapsed = 0.0f; elapsed < duration;) {
        elapsed += Engine::Time::DeltaTime();
        const float reach = magnitude * Math::InverseLerp(1.0f, fullStrengthShare, elapsed / duration);
        const Vector3 offset{Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f), 0.0f};
        // It holds still in a pause, which may last.
        if (Engine::Time::DeltaTime() > 0.0f) theCamera->GetTransform().SetLocalPosition(offset * reach);
        co_await Engine::NextFrame();
    }
    theCamera->GetTransform().SetLocalPosition(Math::zero);
}

GameTutorialCameraPoseProvider& CameraOperator::GetGameTutorialCameraPoseProvider() const {
    return ProviderOf<GameTutorialCameraPoseProvider>(Mode::gameTutorial);
}

HardSectionFinishCameraPoseProvider& CameraOperator::GetHardSectionFinishCameraPoseProvider() const {
    return ProviderOf<HardSectionFinishCameraPoseProvider>(Mode::hardSectionFinish);
}

void CameraOperator::LateUpdate() {
    if (!isActive || providers.empty()) return;
    const OrientedPoint pose = ProviderOf<TelvaneX::ICameraPoseProvider>(shownMode).GetPose();
    GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
}

}  // namespace Vessa
