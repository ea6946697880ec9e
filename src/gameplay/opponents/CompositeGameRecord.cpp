/*
 * Joins stored runs into one by appending each run's samples, moved through its level's pose, and
 * then averaging positions around the places where runs meet. AddGameRecord fills two parallel
 * lists, and Prepare reads both by the same index. The lists survive Prepare, so more runs can be
 * added and the whole built again.
 */
#include "gameplay/opponents/CompositeGameRecord.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "gameplay/level/Level.h"

namespace Vessa {

void CompositeGameRecord::AddGameRecord(const GameRecord& gameRecord, const Level& level) {
    gameRecords.push_back(gameRecord);
    // The record is copied but the level is held by pointer, and its pose is read in Prepare, not
    // here.
    levels.push_back(&level);
}

void CompositeGameRecord::Prepare() {
    if (gameRecords.empty()) return;
    const GameRecord& first = gameRecords.front();
    // The first run's header stands for the whole, so all runs need the same sample spacing for
    // the joined channels to keep time.
    formatVersion = first.formatVersion;
    sphereModel = first.sphereModel;
    sphereHandling = first.sphereHandling;
    sphereTopSpeed = first.sphereTopSpeed;
    positionRezolution = first.positionRezolution;
    positionPrecision = first.positionPrecision;
    angularVelocityRezolution = first.angularVelocityRezolution;
    angularVelocityPrecision = first.angularVelocityPrecision;
    groundNormalRezolution = first.groundNormalRezolution;
    groundNormalPrecision = first.groundNormalPrecision;
    // Starts from zero so that a repeated Prepare does not add the times twice.
    gameTimeInSeconds = 0.0f;
    Clear();

    std::vector<std::size_t> seams;
    for (std::size_t r = 0; r < gameRecords.size(); ++r) {
        const GameRecord& record = gameRecords[r];
        const Engine::Transform& pose = levels[r]->GetTransform();
        gameTimeInSeconds += record.gameTimeInSeconds;
        const std::size_t start = positions.size();
        for (const Vector3& position : record.positions) positions.push_back(pose.TransformPoint(position));
        for (const Vector3& spin : record.angularVelocities) angularVelocities.push_back(pose.TransformVector(spin));
        for (const Vector3& normal : record.groundNormals) groundNormals.push_back(pose.TransformDirection(normal));
        const auto count = record.positions.size();
        // The last run has no seam. The size check also keeps the unsigned subtraction from
        // wrapping when a run has fewer than five samples.
        if (r + 1 < gameRecords.size() && count >= seamBeforeEnd) seams.push_back(start + count - seamBeforeEnd);
    }

    // Each smoothed sample is the mean of the six around it, reading those already smoothed before it.
    const auto last = static_cast<std::ptrdiff_t>(positions.size()) - 1;
    for (const std::size_t seam : seams) {
        // After a first run of 100 samples the seam is 95 and samples 95 to 104 are smoothed, 95
        // from samples 92 to 97.
        for (auto j = static_cast<std::ptrdiff_t>(seam); j < static_cast<std::ptrdiff_t>(seam) + smoothedLength; ++j) {
            if (j > last) break;
            const std::ptrdiff_t from = std::max<std::ptrdiff_t>(0, j - windowBefore);
            const std::ptrdiff_t to = std::min(last, j + windowAfter);
            Vector3 sum{};
            for (std::ptrdiff_t k = from; k <= to; ++k) sum += positions[static_cast<std::size_t>(k)];
            // Divides by the samples really in the window: at index 0 it covers 0 to 2, so the
            // divisor is 3.
            positions[static_cast<std::size_t>(j)] = sum / static_cast<float>(to - from + 1);
        }
    }
}

}  // namespace Vessa
