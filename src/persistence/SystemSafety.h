#pragma once
// Cipher and digest helpers: DES-CBC (PKCS#7) texts in Base64 for enciphered
// stored values and shipped texts, MD5 digests of texts and files for the
// level repository checks, and RSA (PKCS#1 v1.5) helpers. Every call builds
// its own cipher or digest state, so calls share nothing but the RSA key
// containers.
//
// Callers pass the one shared key and initialisation vector of
// game::BuildSettings (generated/BuildSettings.h); the texts are their UTF-8
// bytes. Base64 is the framework's (QvVelkanTools); ASCII white space in a
// text to decipher is skipped first, so a trailing line break is harmless.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SystemSafety {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Returned when there is no text to encipher.
    static constexpr std::string_view ENCRYPT_ERROR_TEXT = "DES加密出错";

    SystemSafety() = default;

    // Base64 of the DES cipher text of the UTF-8 bytes of encryptInfo. No text
    // gives ENCRYPT_ERROR_TEXT; a key or IV that DES refuses gives the plain
    // text back unchanged. Both are logged without the text itself.
    static std::string StringEncryptByDES(std::optional<std::string_view> encryptInfo, std::string_view key,
                                          std::string_view iv);
    // The deciphered UTF-8 text (ill-formed bytes become U+FFFD). A text that
    // is not Base64, or does not decipher (length, padding, key or IV), is
    // logged and returned unchanged: stored values and shipped texts come
    // from outside, so this never throws.
    static std::string StringDecryptByDES(std::string_view encryptedString, std::string_view key,
                                          std::string_view iv);
    // The same, with no text when it does not decipher (logged alike): for
    // callers that must not take the cipher text for the plain one.
    static std::optional<std::string> TryStringDecryptByDES(std::string_view encryptedString,
                                                            std::string_view key, std::string_view iv);
    // The same without a word in the log, for readings off the main thread.
    static std::optional<std::string> QuietStringDecryptByDES(std::string_view encryptedString,
                                                              std::string_view key, std::string_view iv);

    static Bytes BytesEncryptByMD5(std::span<const std::uint8_t> encryptInfo);
    // Base64 of the 16-byte digest: 24 characters ending in "==".
    static std::string BytesEncryptToStringByMD5(std::span<const std::uint8_t> encryptInfo);
    // Digest of the text's UTF-8 bytes.
    static std::string StringEncryptByMD5(std::string_view encryptInfo);
    // Digest of a file read in blocks of bufferSize bytes; the empty text when
    // no file is there. A file that cannot be read throws std::runtime_error.
    static std::string PathEncryptToStringByMD5(const std::string& path, int bufferSize);

    // RSA with PKCS#1 v1.5 padding under the key pair kept for the process
    // under the container name `key` (made on first use). Failures throw
    // std::runtime_error: a message too long for the key, cipher bytes that
    // do not decipher, Base64 that does not decode.
    static Bytes BytesEncryptByRSA(std::span<const std::uint8_t> encryptInfo, const std::string& key);
    static Bytes BytesDecryptByRSA(std::span<const std::uint8_t> decryptInfo, const std::string& key);
    static std::string StringEncryptByRSA(std::string_view encryptInfo, const std::string& key);
    static std::string StringDecryptByRSA(std::string_view decryptInfo, const std::string& key);
};

}  // namespace game
