/*
 * Compares Md5Hex with known digests in lower-case hex. The lengths matter more than the letters:
 * MD5 works on blocks of 64 bytes and adds at least 9 for its end mark and the length, so 55 bytes
 * fit in one block and 56 need a second.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/Cryptography.h"

namespace Cryptography = Engine::Cryptography;

TEST(CryptographyTest, TheDigestIsMd5AcrossTheEdgesOfItsBlocks) {
    struct Case {
        // Holds its own length, because the last case begins with a zero byte, at which a C string
        // would end.
        std::string text;
        const char* digest;
    };
    // RFC 1321's own, then texts that end just short of, on and past the room that a block leaves for the length.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
        {std::string(120, 'a'), "5f61c0ccad4cac44c75ff505e1f1e537"},
        {std::string("\0\xff\x80", 3), "4fd64cb80c3f86e1e9d0f559af8b370f"},
    };
    for (const Case& each : cases) EXPECT_EQ(Cryptography::Md5Hex(each.text), each.digest) << each.text.size();
}
