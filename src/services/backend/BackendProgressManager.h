#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "services/backend/BackendProgressQueue.h"
#include "services/backend/BackendRecords.h"

namespace Vessa {

class Backend;

/// Sends progress records to the backend in order, one at a time, each kept in a file of its own until the server has
/// confirmed it, so that they survive restarts. While records wait, a plain inventory save is held back.
class BackendProgressManager final : public Engine::Component {
public:
    static constexpr int frameRate = 10;           // the queue is looked at on every tenth frame
    static constexpr float retryInterval = 30.0f;  // unscaled seconds before an unconfirmed record goes again

    /// Deletes the header and every queued file.
    static void ClearProgressQueue();

    void Init(Engine::Ref<Backend> backend);
    [[nodiscard]] bool IsInitialized() const { return initialized; }
    void SetQueueProcessingEnabled(bool enabled);
    [[nodiscard]] int GetProgressQueueLength() const { return initialized ? progressQueue.GetLength() : 0; }
    /// False before `Init`, or when the file could not be written.
    bool AddProgress(const BackendProgress& progress);
    void SaveInventory(std::string inventoryAsJson);

private:
    void LateUpdate() override;
    void SendHead();
    void OnSaveProgressResponse(const ResponseContentSaveProgressData* data);
    void DropHead();

    Engine::Ref<Backend> backend;
    BackendProgressQueue progressQueue;
    bool initialized = false;
    bool isQueueProcessingEnabled = false;
    bool processingQueueItem = false;
    float processingStartedAt = 0;
    int skipFrame = -1;
};

}  // namespace Vessa
