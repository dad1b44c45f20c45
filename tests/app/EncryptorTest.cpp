/*
 * Exercises a text cipher whose output is Base64: fixed reference texts, round trips, padding
 * sizes, replacement of non-ASCII characters, the split between format and padding errors, and the
 * choice of pass phrase. Decrypt throws on failure while TryDecrypt reports the same kind of
 * failure as a value, and the error tests compare both. The fixture hides the pass phrase variable
 * of the environment during a test and puts it back afterwards, so calls without a phrase use the
 * default one.
 */
#include "app/Base64.h"
#include "app/Encryptor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using Tarvex::Utility::CipherError;
using Tarvex::Utility::CipherFormatError;
using Tarvex::Utility::CipherPaddingError;
using Tarvex::Utility::Encryptor;

namespace {

// Runs each test with the built-in pass phrase, whatever the environment says.
class EncryptorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string before unsetenv, because the pointer from getenv need not stay
        // valid once the environment changes.
        if (const char* v = std::getenv(Encryptor::PassPhraseVariable)) m_Saved = v;
        unsetenv(Encryptor::PassPhraseVariable);
    }
    void TearDown() override {
        // The optional tells a variable that was set to an empty text from one that was not set at
        // all, so both states are restored as they were.
        if (m_Saved) setenv(Encryptor::PassPhraseVariable, m_Saved->c_str(), 1);
        else unsetenv(Encryptor::PassPhraseVariable);
    }

    static std::size_t CipherBytes(const std::string& base64) { return Tarvex::Base64::Decode(base64).size(); }

private:
    std::optional<std::string> m_Saved;
};

// Reference texts made with an independent TripleDES tool under the MD5 key
// of the default pass phrase.
TEST_F(EncryptorTest, MatchesReferenceCipherTexts) {
    EXPECT_EQ(Encryptor::Encrypt(""), "LZaQZyw5UXA=");
    // 21 characters pad to 24 bytes, which Base64 writes as 32 characters.
    EXPECT_EQ(Encryptor::Encrypt(R"({"cash":100,"gold":5})"), "BKnbL1W1zkrq52S3WnUI+2motXg08baC");
    EXPECT_EQ(Encryptor::Encrypt("ABCDEFGHABCDEFGH"), "UOH0g5Drf2dQ4fSDkOt/Zy2WkGcsOVFw");
    EXPECT_EQ(Encryptor::Decrypt("BKnbL1W1zkrq52S3WnUI+2motXg08baC"), R"({"cash":100,"gold":5})");
    // The second argument replaces the default phrase for this call only.
    EXPECT_EQ(Encryptor::Encrypt("hello", "another-phrase-of-22ch"), "UATAt6AjWr0=");
}

TEST_F(EncryptorTest, AsciiTextsRoundTripAndPadToWholeBlocks) {
    std::string allAscii;
    // Starts at 0, so the text holds a NUL byte and shows that length comes from the string, not
    // from a terminator.
    for (int c = 0; c < 128; ++c) allAscii += static_cast<char>(c);
    for (const std::string& text : {std::string(), std::string("a"), std::string("1234567"),
                                   std::string("12345678"), std::string("123456789"),
                                   std::string(R"({"k":[1,2,3],"s":"x y\n"})"), allAscii}) {
        SCOPED_TRACE(text.size());
        const std::string cipher = Encryptor::Encrypt(text);
        EXPECT_EQ(Encryptor::Decrypt(cipher), text);
        // PKCS7: always at least one byte of padding, so a full block on a multiple of 8.
        EXPECT_EQ(CipherBytes(cipher), (text.size() / 8 + 1) * 8);
        EXPECT_EQ(cipher.find_first_of("\r\n"), std::string::npos);
    }
}

TEST_F(EncryptorTest, EmptyTextIsOneBlockOfPadding) {
    const std::string cipher = Encryptor::Encrypt("");
    // One block of 8 bytes takes 12 Base64 characters, the last of them "=".
    EXPECT_EQ(cipher.size(), 12u);
    EXPECT_EQ(Encryptor::Decrypt(cipher), "");
}

TEST_F(EncryptorTest, NonAsciiCharactersBecomeQuestionMarks) {
    // One "?" per character, whatever its UTF-8 length; a stray byte is one too.
    EXPECT_EQ(Encryptor::Decrypt(Encryptor::Encrypt("Caf\xC3\xA9 \xE4\xB8\x96 \xF0\x9F\x98\x80!")), "Caf? ? ?!");
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // \xFF escape.
    EXPECT_EQ(Encryptor::Decrypt(Encryptor::Encrypt("a\xFF" "b\xC3")), "a?b?");
    // A sequence cut short counts byte by byte, at the end of the text too.
    EXPECT_EQ(Encryptor::Decrypt(Encryptor::Encrypt("\xE4\xB8" "x\xF0\x9F")), "??x??");
    // Deciphered bytes above 127 (data enciphered elsewhere as "A\xC3\xA9B\x7F\x80").
    EXPECT_EQ(Encryptor::Decrypt("r/ZkmZAuXhM="), "A??B\x7F?");
}

TEST_F(EncryptorTest, IsDeterministicAndEqualBlocksGiveEqualCipherBlocks) {
    EXPECT_EQ(Encryptor::Encrypt("same text"), Encryptor::Encrypt("same text"));
    // 19 characters pad to 24 bytes: two equal blocks, then "xyz" with five bytes of padding.
    // Equal cipher blocks mean that no block depends on its position or on the one before it.
    const std::string bytes = Tarvex::Base64::Decode(Encryptor::Encrypt("ABCDEFGHABCDEFGHxyz"));
    ASSERT_EQ(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(0, 8), bytes.substr(8, 8));
    EXPECT_NE(bytes.substr(0, 8), bytes.substr(16, 8));
}

TEST_F(EncryptorTest, TextThatIsNotBase64IsAFormatError) {
    // In order: characters outside the alphabet, a wrong length, "=" before the end, foreign
    // characters again, missing padding, and a space inside the text.
    for (const char* text : {R"({"cash":100})", "abc", "ab=c", "@@@@", "LZaQZyw5UXA", "LZaQ Zyw5UXA="}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Encryptor::Decrypt(text), CipherFormatError);
        EXPECT_EQ(Encryptor::TryDecrypt(text).Error, CipherError::Format);
    }
}

TEST_F(EncryptorTest, Base64ThatDoesNotDecipherIsAPaddingError) {
    const std::string otherPhrase = Encryptor::Encrypt(R"({"cash":100,"gold":5})", "another-phrase-of-22ch");
    // "" and "QUJD" are valid Base64 but no whole cipher block.
    for (const std::string& text : {otherPhrase, std::string(), std::string("QUJD"), std::string("QUJDREVGR0g=")}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Encryptor::Decrypt(text), CipherPaddingError);
        const auto result = Encryptor::TryDecrypt(text);
        EXPECT_FALSE(result.Ok());
        EXPECT_EQ(result.Error, CipherError::Padding);
    }
    // The text itself is intact, so the failure above came from the phrase alone.
    EXPECT_EQ(Encryptor::Decrypt(otherPhrase, "another-phrase-of-22ch"), R"({"cash":100,"gold":5})");
}

TEST_F(EncryptorTest, LineBreakAroundAStoredLineIsIgnored) {
    const std::string cipher = Encryptor::Encrypt("line");
    // Only a trailing line break is tolerated here; a space inside the text is a format error in
    // the test above.
    EXPECT_EQ(Encryptor::Decrypt(cipher + "\n"), "line");
    EXPECT_EQ(Encryptor::Decrypt(cipher + "\r\n"), "line");
    const auto result = Encryptor::TryDecrypt(cipher);
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.Text, "line");
}

TEST_F(EncryptorTest, PassPhraseComesFromTheEnvironmentWhenSet) {
    const std::string byDefault = Encryptor::Encrypt("profile");
    // Takes effect on the next call, so the phrase must be looked up per call and not kept from
    // the first Encrypt.
    setenv(Encryptor::PassPhraseVariable, "another-phrase-of-22ch", 1);
    const std::string byEnvironment = Encryptor::Encrypt("profile");
    EXPECT_NE(byEnvironment, byDefault);
    EXPECT_EQ(byEnvironment, Encryptor::Encrypt("profile", "another-phrase-of-22ch"));
    EXPECT_EQ(Encryptor::Decrypt(byEnvironment), "profile");
    EXPECT_THROW(Encryptor::Decrypt(byDefault), CipherPaddingError);
    // An empty value counts as unset.
    setenv(Encryptor::PassPhraseVariable, "", 1);
    EXPECT_EQ(Encryptor::Encrypt("profile"), byDefault);
}

} // namespace
