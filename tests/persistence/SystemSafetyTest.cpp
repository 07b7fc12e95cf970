/*
 * Checks the DES, MD5 and RSA helpers against known results, by round trips and on bad input. The
 * families fail in different ways: the DES calls log and hand back a text, while the RSA calls
 * throw. The file digest does either, depending on the cause. Texts cross these calls as Base64,
 * so expected values can be written as plain literals.
 */
#include "persistence/SystemSafety.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "tests/support/LogGate.h"
#include "tests/support/TempFolder.h"

using game::SystemSafety;

namespace {

// Test pair only, with reference cipher texts made by an independent tool.
constexpr std::string_view kKey = "12345678";
// DES works on 8-byte blocks and takes an 8-byte key, so both constants must stay exactly eight
// characters long.
constexpr std::string_view kIv = "87654321";

// The span borrows the characters without copying them, so the text must outlive it.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The failure lines are debug lines: open the gate while a test runs.
class SystemSafetyTest : public ::testing::Test {
protected:
    test::LogGate logGate;
};

}  // namespace

TEST_F(SystemSafetyTest, DesMatchesReferenceVectorsAndRoundTrips) {
    const struct {
        std::string_view plain, cipher;
    } cases[] = {
        {"", "zazGg9qwr7w="},
        {"abc", "0Fd0teAmqks="},
        {"12345678", "hbOtkD8LIXgv8rFleQF7FA=="},  // a whole block of padding follows
    };
    // Padding fills the last block: 3 bytes become 8, which is 12 Base64 characters, and 8 bytes
    // become 16, which is 24.
    for (const auto& c : cases) {
        EXPECT_EQ(SystemSafety::StringEncryptByDES(c.plain, kKey, kIv), c.cipher) << c.plain;
        EXPECT_EQ(SystemSafety::StringDecryptByDES(c.cipher, kKey, kIv), c.plain) << c.cipher;
    }
    // The game's own pair is checked only by a round trip, with texts that include multi-byte
    // characters and more than one block.
    for (std::string_view plain :
         {"1,0,3", "DES加密出错 and more than one block of text", "{\"id\":[1,2]}"}) {
        const std::string cipher = SystemSafety::StringEncryptByDES(plain, game::BuildSettings::DES_KEY,
                                                                    game::BuildSettings::DES_IV);
        EXPECT_EQ(cipher.size() % 4, 0u);
        EXPECT_EQ(SystemSafety::StringDecryptByDES(cipher, game::BuildSettings::DES_KEY,
                                                   game::BuildSettings::DES_IV),
                  plain);
    }
}

TEST_F(SystemSafetyTest, UndecipherableTextsAreLoggedAndReturnedUnchanged) {
    // DES ignores the lowest bit of each key byte, so a second key must differ in other bits, as
    // '1' (0x31) and '2' (0x32) do. A wrong key can still yield valid padding by chance, so a
    // changed text or key here may stop failing as intended.
    const std::string wrongKeyCipher = SystemSafety::StringEncryptByDES("abcdefgh-ijk", "11111112", kIv);
    const struct {
        std::string text;
        std::string_view key, why;
    } cases[] = {
        {"1234", kKey, "valid Base64 of 3 bytes, not whole blocks"},
        {"", kKey, "no cipher bytes at all"},
        {"12 3!", kKey, "not Base64"},
        {"abc", kKey, "Base64 without its padding"},
        {"zazGg9qwr7w=", "1234567", "a key DES refuses"},
        {"zazGg9qwr7w=", "0101010101010101", "a key of the wrong length"},
        {wrongKeyCipher, kKey, "padding that does not check out"},
    };
    for (const auto& c : cases) {
        engine::test::LogCapture log;
        EXPECT_EQ(SystemSafety::StringDecryptByDES(c.text, c.key, kIv), c.text) << c.why;
        EXPECT_TRUE(log.Contains("String Decrypt By DES is error!!!! : " + c.text)) << c.why;
        // The Try form reports failure as an empty optional. The plain form returns its input,
        // which a caller cannot tell from a deciphered text.
        EXPECT_FALSE(SystemSafety::TryStringDecryptByDES(c.text, c.key, kIv).has_value()) << c.why;
    }
    EXPECT_EQ(SystemSafety::TryStringDecryptByDES("0Fd0teAmqks=", kKey, kIv), "abc");
}

TEST_F(SystemSafetyTest, DesToleratesWhiteSpaceAndRepairsBadUtf8) {
    // A trailing line break is skipped. In the earlier case "12 3!" it is therefore the '!' that
    // makes the text invalid, not the space.
    EXPECT_EQ(SystemSafety::StringDecryptByDES("0Fd0teAmqks=\r\n", kKey, kIv), "abc");
    // 0xC3 opens a two-byte character that never ends. Deciphering replaces it with U+FFFD, which
    // is EF BF BD in UTF-8.
    const std::string badUtf8 = SystemSafety::StringEncryptByDES("a\xC3", kKey, kIv);
    EXPECT_EQ(SystemSafety::StringDecryptByDES(badUtf8, kKey, kIv), "a\xEF\xBF\xBD");
}

TEST_F(SystemSafetyTest, EncipherFailuresKeepThePlainTextOutOfTheLog) {
    engine::test::LogCapture log;
    // With no text to hand back, the call returns a fixed message. The failures below return the
    // plain text itself, so a caller can receive unenciphered data.
    EXPECT_EQ(SystemSafety::StringEncryptByDES(std::nullopt, kKey, kIv), "DES加密出错");
    EXPECT_EQ(SystemSafety::StringEncryptByDES("secret 42", "short", kIv), "secret 42");
    EXPECT_EQ(SystemSafety::StringEncryptByDES("secret 42", kKey, "too long iv"), "secret 42");
    // Eight bytes of 0x01 have the right length but form one of the known weak DES keys, which is
    // refused.
    EXPECT_EQ(SystemSafety::StringEncryptByDES("secret 42", "\x01\x01\x01\x01\x01\x01\x01\x01", kIv),
              "secret 42");
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "String Encrypt By DES is error!!!! : "), 4);
    // Unlike the decipher failures, whose log line includes the input, these four lines must leave
    // the text out.
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(SystemSafetyTest, Md5DigestsOfTextsBytesAndFiles) {
    const struct {
        std::string_view text, digest;
    } cases[] = {
        {"", "1B2M2Y8AsgTpgAmY7PhCfg=="},
        {"abc", "kAFQmDzST7DWlj99KOF/cg=="},
        {"The quick brown fox jumps over the lazy dog", "nhB9nTcrtoJr2B01QqQZ1g=="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SystemSafety::StringEncryptByMD5(c.text), c.digest);
        EXPECT_EQ(SystemSafety::BytesEncryptToStringByMD5(Bytes(c.text)), c.digest);
        // A digest is 16 raw bytes, which Base64 turns into 24 characters ending in "==".
        EXPECT_EQ(SystemSafety::BytesEncryptByMD5(Bytes(c.text)).size(), 16u);
    }

    test::TempFolder folder;
    const std::string empty = (folder / "empty.ab").string();
    std::ofstream(empty).close();
    EXPECT_EQ(SystemSafety::PathEncryptToStringByMD5(empty, 16384), "1B2M2Y8AsgTpgAmY7PhCfg==");
    // A missing file and a folder are answered without an exception, unlike the block size of 0
    // further down.
    EXPECT_EQ(SystemSafety::PathEncryptToStringByMD5((folder / "missing.ab").string(), 16384), "");
    EXPECT_EQ(SystemSafety::PathEncryptToStringByMD5(folder.str(), 16384), "");

    // A file longer than several blocks digests the same whatever the block size.
    std::string content;
    // The cast keeps the low byte, so the content runs through all 256 values, line breaks and
    // zeros included. The file is therefore written in binary mode, or line breaks could be
    // translated and the digest would differ.
    for (int i = 0; i < 40000; ++i) content += static_cast<char>(i * 7);
    const std::string large = (folder / "large.ab").string();
    std::ofstream(large, std::ios::binary) << content;
    const std::string expected = SystemSafety::BytesEncryptToStringByMD5(Bytes(content));
    // The sizes cover single bytes, a short last block (4096 goes nine times into 40000 and leaves
    // 3136), exactly the whole file, and a buffer larger than the file.
    for (int bufferSize : {1, 4096, 16384, 40000, 1 << 20})
        EXPECT_EQ(SystemSafety::PathEncryptToStringByMD5(large, bufferSize), expected) << bufferSize;
    try {
        (void)SystemSafety::PathEncryptToStringByMD5(large, 0);
        FAIL() << "a block size of 0 cannot read the file";
    } catch (const std::runtime_error& error) {
        // Searching backwards from position 0 can match only at the start, so this requires the
        // message to begin with the prefix and leaves the rest open.
        EXPECT_EQ(std::string(error.what()).rfind("SystemSafety.PathEncryptToStringByMD5 ------>\n", 0), 0u);
    }
}

TEST_F(SystemSafetyTest, RsaRoundTripsUnderOneContainerAndFailsLoudly) {
    // The container name selects the key pair, so both directions must use the same one.
    const std::string cipher = SystemSafety::StringEncryptByRSA("关卡 12", "container");
    EXPECT_EQ(SystemSafety::StringDecryptByRSA(cipher, "container"), "关卡 12");
    // PKCS#1 v1.5 pads with random bytes: the same text enciphers differently.
    EXPECT_NE(SystemSafety::StringEncryptByRSA("关卡 12", "container"), cipher);

    // 300 bytes are more than the key can encipher in one block. The call throws instead of
    // splitting them, so callers must keep their input short.
    EXPECT_THROW(SystemSafety::BytesEncryptByRSA(std::vector<std::uint8_t>(300, 1), "container"),
                 std::runtime_error);
    EXPECT_THROW((void)SystemSafety::StringDecryptByRSA("not base64!", "container"), std::runtime_error);
    // The bytes are fixed, not random, so the test tries the same invalid cipher text in each run.
    std::vector<std::uint8_t> garbage(256, 0x5A);
    EXPECT_THROW(SystemSafety::BytesDecryptByRSA(garbage, "container"), std::runtime_error);
}
