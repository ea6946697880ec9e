/*
 * Writes progress records to numbered files and sends them from the oldest on. AddProgress stores
 * a file and counts it, LateUpdate decides when the head may go, SendHead submits it, and
 * OnSaveProgressResponse drops it once confirmed, which frees the next. Init has to come first.
 */
#include "services/backend/BackendProgressManager.h"

#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "engine/core/Time.h"
#include "foundation/storage/Crypto.h"
#include "foundation/storage/FileHandler.h"
#include "foundation/storage/UserPrefs.h"
#include "services/backend/Backend.h"

namespace Vessa {

REGISTER_COMPONENT(BackendProgressManager);

// Touches storage only; a manager that is already initialized keeps its counts in memory.
void BackendProgressManager::ClearProgressQueue() {
    UserPrefs::DeleteKey(BackendProgressQueue::storageKey);
    FileHandler::ClearFolder(BackendProgressQueue::Folder());
}

// The stored counts are loaded before records are accepted, since AddProgress takes its file
// number from them.
void BackendProgressManager::Init(Engine::Ref<Backend> backendToUse) {
    backend = std::move(backendToUse);
    progressQueue.Load();
    initialized = true;
}

// A call before Init is ignored and has to be repeated afterwards.
void BackendProgressManager::SetQueueProcessingEnabled(bool enabled) {
    if (initialized) isQueueProcessingEnabled = enabled;
}

bool BackendProgressManager::AddProgress(const BackendProgress& progress) {
    if (!initialized) return false;
    const std::string text = TelvaneX::Crypto::ConvertToSecuredText(Engine::WriteRecord(progress));
    // The file goes first: a failed write leaves the counts alone. With lastProcessedFile 4 and
    // filesCount 2, files 5 and 6 wait and this one becomes 7.
    if (!FileHandler::SaveFile(BackendProgressQueue::Folder(), std::to_string(progressQueue.GetNextToEnqueue()),
                               text)) {
        return false;
    }
    progressQueue.EnqueueOne();
    progressQueue.Save();
    skipFrame = Engine::Time::FrameCount();
    return true;
}

void BackendProgressManager::SaveInventory(std::string inventoryAsJson) {
    // A call that doesn't meet these conditions is dropped, not kept for later.
    if (initialized && progressQueue.IsEmpty() && backend && !backend->HaveUserConflict()) {
        backend->SaveInventory(std::move(inventoryAsJson));
    }
}

void BackendProgressManager::LateUpdate() {
    const int frame = Engine::Time::FrameCount();
    if (!isQueueProcessingEnabled || progressQueue.IsEmpty() || frame % frameRate != 0 || frame == skipFrame) return;
    // After the interval the same head is sent again, because the queue hasn't moved.
    if (processingQueueItem && Engine::Time::UnscaledNow() - processingStartedAt <= retryInterval) return;
    SendHead();
}

void BackendProgressManager::SendHead() {
    if (!backend || backend->HaveUserConflict()) return;
    const int head = progressQueue.GetNextToDequeue();
    BackendProgress progress;
    const std::optional<std::string> json = BackendProgressQueue::ReadFile(head);
    if (!json || !Engine::ReadRecord(*json, progress)) {
        // A head that can't be trusted would hold every later record for good.
        Engine::Log::Warning("The queued progress file {}/{} is missing or was edited, and is dropped unsent",
                             BackendProgressQueue::Folder(), head);
        DropHead();
        return;
    }
    // Set before the call, so that an answer arriving inside it can clear the flag for good.
    processingQueueItem = true;
    processingStartedAt = Engine::Time::UnscaledNow();
    backend->SaveProgress(progress, {*this, &BackendProgressManager::OnSaveProgressResponse});
}

// A refusal leaves processingQueueItem set, so the next try waits for retryInterval.
void BackendProgressManager::OnSaveProgressResponse(const ResponseContentSaveProgressData* data) {
    if (!data || !data->Success || !backend || backend->HaveUserConflict()) return;
    if (progressQueue.IsEmpty()) return;
    DropHead();
}

// The number is read before DequeueOne moves it on. If the header is not saved after the deletion,
// SendHead later finds the file missing and skips it.
void BackendProgressManager::DropHead() {
    FileHandler::DeleteFile(BackendProgressQueue::Folder(), std::to_string(progressQueue.GetNextToDequeue()));
    progressQueue.DequeueOne();
    progressQueue.Save();
    processingQueueItem = false;
}

}  // namespace Vessa
