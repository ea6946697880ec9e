// The backend's queue of progress files: its record in the store, tagged. A text that opens with "{" gets its right
// tag.

#include "StoredRecord.h"
#include "foundation/storage/Crypto.h"
#include "services/backend/BackendProgressQueue.h"

void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    using Vessa::BackendProgressQueue;
    const std::string text =
        input.starts_with('{') ? TelvaneX::Crypto::ConvertToSecuredText(input) : std::string(input);
    CheckStoredRecord({std::string(BackendProgressQueue::storageKey),
                       [] {
                           BackendProgressQueue queue;
                           queue.Load();
                           // What the sender walks through must stay a short list of file numbers.
                           const std::vector<int> files = queue.ToArray();
                           Require(files.size() <= 1'000'000, "the queue is of a size that can be walked");
                           const bool isRead = queue.isValid;
                           if (!isRead) queue = {};
                           queue.Save();
                           return isRead;
                       },
                       false},
                      text);
}
