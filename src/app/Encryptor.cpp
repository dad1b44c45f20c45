/*
 * Enciphers text for storage and reads it back, using OpenSSL for the cipher and Base64 for the
 * outer text form. Encrypt reduces the input to ASCII, enciphers it and encodes the bytes;
 * TryDecrypt runs the reverse path and reports where it stopped as a CipherError. Decrypt only
 * translates that error into an exception. The overloads without a pass phrase fetch one through
 * PassPhrase and forward to the explicit ones. Each call builds its own key and cipher context, so
 * nothing is shared between calls.
 */
#include "app/Encryptor.h"

#include "app/Base64.h"
#include "app/Utf8.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

namespace Tarvex::Utility {

namespace {

// Changing this makes data already written under it undecipherable wherever the environment
// variable is not set.
constexpr std::string_view kDefaultPassPhrase = "quillmarsh-by-the-lake";
// Cipher block length in bytes; enciphered data is a whole number of these.
constexpr std::size_t kBlockSize = 8;

// The text as 7-bit ASCII: every character outside 0-127 becomes one "?".
std::string ToAscii(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else {
            out += '?';
            // A byte that does not start a well-formed sequence counts alone.
            const int n = Utf8::ScanSequence(text, i);
            // Skips the whole sequence, so a two-byte character gives one "?". The fallback of 1
            // keeps the loop moving on a malformed byte.
            i += n > 0 ? static_cast<std::size_t>(n) : 1;
        }
    }
    return out;
}

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

// The 16-byte key: MD5 of the pass phrase's ASCII bytes. Wiped on destruction.
class Key {
public:
    explicit Key(std::string_view passPhrase) {
        const std::string ascii = ToAscii(passPhrase);
        unsigned int length = 0;
        // The digest must fill the array exactly, since the cipher later reads all 16 bytes
        // through a bare pointer.
        if (EVP_Digest(ascii.data(), ascii.size(), m_Bytes.data(), &length, EVP_md5(), nullptr) != 1 ||
            length != m_Bytes.size())
            throw std::runtime_error("Cipher key derivation failed.");
    }
    ~Key() { OPENSSL_cleanse(m_Bytes.data(), m_Bytes.size()); }
    // Not copyable, so the key bytes stay in the one array that the destructor wipes.
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    const unsigned char* Data() const { return m_Bytes.data(); }

private:
    std::array<unsigned char, 16> m_Bytes{};
};

// Throws when the context cannot be made or the cipher is missing. The last null argument is the
// initialisation vector, which ECB does not use.
CipherCtx NewContext(const Key& key, bool encrypt) {
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    // Two-key TripleDES (K1, K2, K1), ECB; PKCS7 padding is the default.
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_des_ede_ecb(), nullptr, key.Data(), nullptr,
                                  encrypt ? 1 : 0) != 1)
        throw std::runtime_error("TripleDES is not available.");
    return ctx;
}

std::string EncipherBytes(std::string_view plain, const Key& key) {
    CipherCtx ctx = NewContext(key, true);
    // PKCS7 adds 1 to 8 bytes, so one spare block is enough: 5 bytes become 8, 8 become 16, and an
    // empty text becomes 8.
    std::string out(plain.size() + kBlockSize, '\0');
    int written = 0, last = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_EncryptUpdate(ctx.get(), dst, &written,
                          reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), dst + written, &last) != 1)
        throw std::runtime_error("Encipher failed.");
    // Cuts the buffer to the bytes really written by both steps.
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

// Deciphered bytes, or nothing when the data does not decipher.
std::optional<std::string> DecipherBytes(std::string_view cipher, const Key& key) {
    // Padding gives even an empty text one full block, so valid data is never empty and never ends
    // in a partial block.
    if (cipher.empty() || cipher.size() % kBlockSize != 0) return std::nullopt;
    CipherCtx ctx = NewContext(key, false);
    std::string out(cipher.size() + kBlockSize, '\0');
    int written = 0, last = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_DecryptUpdate(ctx.get(), dst, &written,
                          reinterpret_cast<const unsigned char*>(cipher.data()),
                          static_cast<int>(cipher.size())) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), dst + written, &last) != 1) {
        // The update step may already have written deciphered blocks here, so they are wiped
        // before the buffer is released.
        OPENSSL_cleanse(out.data(), out.size());
        ERR_clear_error();  // leave no stale error for other users of the library
        return std::nullopt;
    }
    // The final step leaves the padding out of `last`, so this cuts the text to its original
    // length.
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

std::string_view TrimSpace(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    // Input that is empty or all white space ends here, before npos could enter the length
    // arithmetic.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

} // namespace

std::string Encryptor::PassPhrase() {
    // Read on every call, so a changed variable takes effect with the next operation.
    const char* value = std::getenv(PassPhraseVariable);
    if (value != nullptr && *value != '\0') return value;
    return std::string(kDefaultPassPhrase);
}

std::string Encryptor::Encrypt(std::string_view input) { return Encrypt(input, PassPhrase()); }

std::string Encryptor::Decrypt(std::string_view input) { return Decrypt(input, PassPhrase()); }

DecryptResult Encryptor::TryDecrypt(std::string_view input) { return TryDecrypt(input, PassPhrase()); }

std::string Encryptor::Encrypt(std::string_view input, std::string_view passPhrase) {
    const Key key(passPhrase);
    return Base64::Encode(EncipherBytes(ToAscii(input), key));
}

std::string Encryptor::Decrypt(std::string_view input, std::string_view passPhrase) {
    DecryptResult result = TryDecrypt(input, passPhrase);
    switch (result.Error) {
    // The move is needed to avoid a copy, because a member of a local is not moved implicitly on
    // return.
    case CipherError::None: return std::move(result.Text);
    case CipherError::Format: throw CipherFormatError();
    case CipherError::Padding: break;
    }
    throw CipherPaddingError();
}

DecryptResult Encryptor::TryDecrypt(std::string_view input, std::string_view passPhrase) {
    const auto cipher = Base64::TryDecode(TrimSpace(input));
    // Malformed Base64 returns before any key is derived.
    if (!cipher) return {{}, CipherError::Format};
    const Key key(passPhrase);
    auto plain = DecipherBytes(*cipher, key);
    if (!plain) return {{}, CipherError::Padding};
    // Keeps the result 7-bit. Unlike ToAscii, this replaces byte by byte, so a two-byte character
    // would give two "?".
    for (char& c : *plain)
        if (static_cast<unsigned char>(c) > 127) c = '?';
    return {std::move(*plain), CipherError::None};
}

} // namespace Tarvex::Utility
