/*
 * Samples a ball's state into a GameRecord on physics steps, each channel at its own spacing.
 * StartRecording empties the record and copies the spacings into it, then FixedUpdate appends
 * samples while recording is on and a target is set. Pausing freezes the step counter, so a
 * resumed run continues without a gap.
 */
#include "gameplay/opponents/GameRecorder.h"

#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"

namespace Vessa {

REGISTER_COMPONENT(GameRecorder);

GameRecorder& GameRecorder::Init() {
    if (!instance) instance = Engine::SceneObject::Create("GameRecorder").AddComponent<GameRecorder>();
    return *instance;
}

GameRecord& GameRecorder::GetGameRecord() {
    if (!gameRecord) gameRecord = std::make_unique<GameRecord>();
    return *gameRecord;
}

void GameRecorder::ResetRecording() {
    GameRecord& record = GetGameRecord();
    record.Clear();
    recording = false;
    // The record carries the spacings it was sampled with, because playback uses them to turn
    // steps into sample indices; changing the recorder's values during a run would break that
    // match.
    record.positionRezolution = positionRezolution;
    record.positionPrecision = positionPrecision;
    record.angularVelocityRezolution = angularVelocityRezolution;
    record.angularVelocityPrecision = angularVelocityPrecision;
    record.groundNormalRezolution = groundNormalRezolution;
    record.groundNormalPrecision = groundNormalPrecision;
    currentFrame = 0;
}

void GameRecorder::StartRecording() {
    ResetRecording();
    recording = true;
}

void GameRecorder::PauseRecording() {
    // Before the first recorded step, pausing and continuing both do nothing, so ContinueRecording
    // cannot begin a run without the reset in StartRecording.
    if (currentFrame > 0) recording = false;
}

void GameRecorder::ContinueRecording() {
    if (currentFrame > 0) recording = true;
}

void GameRecorder::FixedUpdate() {
    if (!recording || !vessaTarget) return;
    GameRecord& record = GetGameRecord();
    // A spacing of 4 samples steps 0, 4 and 8. Step 0 is sampled in all three channels, so they
    // share a starting point.
    if (currentFrame % positionRezolution == 0) record.positions.push_back(vessaTarget->position);
    if (currentFrame % angularVelocityRezolution == 0) record.angularVelocities.push_back(vessaTarget->angularVelocity);
    if (currentFrame % groundNormalRezolution == 0) record.groundNormals.push_back(vessaTarget->groundNormal);
    ++currentFrame;
}

}  // namespace Vessa
