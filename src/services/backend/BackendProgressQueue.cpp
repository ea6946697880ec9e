#include "services/backend/BackendProgressQueue.h"

#include <cstdint>
#include <numeric>

#include "engine/core/Fields.h"
#include "engine/core/Record.h"
#include "engine/device/Application.h"
#include "foundation/storage/Crypto.h"
#include "foundation/storage/FileHandler.h"
#include "foundation/storage/UserPrefs.h"

namespace Vessa {

std::string BackendProgressQueue::Folder() {
    return Engine::Application::Current().dataPath + "/Progress";
}

std::optional<std::string> BackendProgressQueue::ReadFile(int number) {
    const std::optional<std::string> text = FileHandler::LoadFile(Folder(), std::to_string(number));
    return text ? TelvaneX::Crypto::ConvertFromSecuredText(*text) : std::nullopt;
}

void BackendProgressQueue::Describe(Engine::Fields& fields) {
    fields("lastProcessedFile", lastProcessedFile)("filesCount", filesCount);
}

void BackendProgressQueue::Load() {
    if (UserPrefs::HasKey(storageKey)) {
        const std::optional<std::string> json =
            TelvaneX::Crypto::ConvertFromSecuredText(UserPrefs::GetString(storageKey, ""));
        BackendProgressQueue read = *this;
        // Far more files than ever wait, and few enough that their numbers are listed at once and do not overflow.
        constexpr int mostFiles = 1'000'000;
        isValid = json && Engine::ReadRecord(*json, read) && read.lastProcessedFile >= 0 &&
                  read.lastProcessedFile <= INT32_MAX - mostFiles - 1 && read.filesCount >= 0 &&
                  read.filesCount <= mostFiles;
        if (isValid) *this = read;
    }
}

void BackendProgressQueue::Save() {
    UserPrefs::SetString(storageKey, TelvaneX::Crypto::ConvertToSecuredText(Engine::WriteRecord(*this)));
}

void BackendProgressQueue::DequeueOne() {
    if (!IsEmpty()) {
        ++lastProcessedFile;
        --filesCount;
    }
}

std::vector<int> BackendProgressQueue::ToArray() const {
    std::vector<int> numbers(IsEmpty() ? 0 : filesCount);
    std::iota(numbers.begin(), numbers.end(), GetNextToDequeue());
    return numbers;
}

}  // namespace Vessa
