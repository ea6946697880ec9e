#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Fields;
}

namespace Vessa {

/// Which numbered progress files still wait to be sent to the backend. Stored with an integrity tag.
struct BackendProgressQueue {
    static constexpr std::string_view storageKey = "ProgressQueue";

    static std::string Folder();
    /// A queued file's text without its tag; nothing when it is missing or was edited.
    static std::optional<std::string> ReadFile(int number);

    void Describe(Engine::Fields& fields);
    /// Reads the header; one that is missing, fails its tag or counts fewer files than wait on disk is rebuilt from
    /// the files, with a warning, so that no new record overwrites one that waits.
    void Load();
    void Save();

    bool IsEmpty() const { return filesCount <= 0; }
    int GetLength() const { return filesCount; }
    int GetNextToEnqueue() const { return lastProcessedFile + filesCount + 1; }
    /// -1 when the queue is empty.
    int GetNextToDequeue() const { return IsEmpty() ? -1 : lastProcessedFile + 1; }
    void EnqueueOne() { ++filesCount; }
    void DequeueOne();
    std::vector<int> ToArray() const;
    void Clear() { lastProcessedFile = filesCount = 0; }

    int lastProcessedFile = 0;
    int filesCount = 0;
    bool isValid = true;  // whether the last load passed the tag; not stored
};

}  // namespace Vessa
