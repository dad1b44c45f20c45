#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tarvex::Utility {

// Decrypt's input is not valid Base64 (for example an older file holding
// plain JSON).
class CipherFormatError : public std::runtime_error {
public:
    CipherFormatError() : std::runtime_error("Cipher text is not valid Base64.") {}
};

// Decrypt's input is Base64 but does not decipher: wrong padding, a partial
// block, damaged data or data enciphered under another pass phrase.
class CipherPaddingError : public std::runtime_error {
public:
    CipherPaddingError()
        : std::runtime_error("Cipher text does not decipher (damaged or another pass phrase).") {}
};

enum class CipherError { None, Format, Padding };

struct DecryptResult {
    std::string Text;  // the plain text when Ok()
    CipherError Error = CipherError::None;
    bool Ok() const { return Error == CipherError::None; }
};

// The text cipher of every stored file and cloud slot: the text as 7-bit
// ASCII (other characters become "?"), TripleDES in its two-key form under the
// MD5 digest of the pass phrase, ECB mode, PKCS7 padding, then Base64.
//
// The pass phrase comes from the environment variable TARVEX_CIPHER_PHRASE
// when it is set and not empty, else the build's default. Data written under
// one phrase only reads back under the same one. The phrase is never logged.
class Encryptor {
public:
    static constexpr const char* PassPhraseVariable = "TARVEX_CIPHER_PHRASE";

    static std::string Encrypt(std::string_view input);
    // Throws CipherFormatError or CipherPaddingError. White space around the
    // text (the line break of a stored line) is ignored.
    static std::string Decrypt(std::string_view input);
    // As Decrypt, without exceptions for bad input.
    static DecryptResult TryDecrypt(std::string_view input);

    // The same with an explicit pass phrase.
    static std::string Encrypt(std::string_view input, std::string_view passPhrase);
    static std::string Decrypt(std::string_view input, std::string_view passPhrase);
    static DecryptResult TryDecrypt(std::string_view input, std::string_view passPhrase);

private:
    static std::string PassPhrase();
};

} // namespace Tarvex::Utility
