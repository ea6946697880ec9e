#include "foundation/storage/Crypto.h"
#include "foundation/storage/UserPrefs.h"
#include "services/backend/BackendProgressQueue.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using BackendProgressQueueTest = EngineTest;

// The queue's file numbers are listed all at once, so a count beyond any that can wait is not used, even with its tag.
TEST_F(BackendProgressQueueTest, AQueueOfImplausibleLengthIsNotUsed) {
    const std::pair<const char*, bool> cases[] = {
        {R"({"lastProcessedFile":3,"filesCount":2})", true},
        {R"({"lastProcessedFile":3,"filesCount":2000000000})", false},
        {R"({"lastProcessedFile":2147483000,"filesCount":2})", false},
        {R"({"lastProcessedFile":-5,"filesCount":2})", false},
    };
    for (const auto& [json, isUsed] : cases) {
        UserPrefs::SetString(BackendProgressQueue::storageKey, TelvaneX::Crypto::ConvertToSecuredText(json));
        BackendProgressQueue queue;
        queue.Load();
        EXPECT_EQ(queue.isValid, isUsed) << json;
        EXPECT_EQ(queue.ToArray().size(), isUsed ? 2U : 0U) << json;
    }
}

}  // namespace
}  // namespace Vessa
