/*
 * Turns texts into DES cipher text and back, and computes MD5 digests and RSA ciphers, with Base64
 * as the text form of the binary results. The three DES decipher calls share one internal function
 * that reports failure as an empty optional; they differ only in whether they log and what they
 * return then. The DES calls report trouble through their result, while the RSA helpers and the
 * file digest throw. RSA key pairs live in a map inside this code and are looked up by name on
 * each call.
 */
#include "persistence/SystemSafety.h"

#include <nettle/bignum.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>
#include <nettle/rsa.h>
#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/Debuger.h"
#include "framework/QvVelkanTools.h"
#include "persistence/Utf8Text.h"

namespace game {

namespace {

// Failure lines go through the game's logging gate at debug level.
void LogSafety(const std::string& message) {
    Debuger::Log(message);
}

// The span borrows the text's memory without copying, so it must not outlive the text.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Keys and IVs are 8 bytes; DES refuses anything else and the weak keys.
bool SetDesKey(des_ctx& context, std::string_view key, std::string_view iv,
               std::uint8_t (&ivBytes)[DES_BLOCK_SIZE], std::string& reason) {
    // Both lengths are checked before any use: des_set_key takes a bare pointer and reads 8 bytes
    // from it, and the memcpy below reads 8 from iv. Each refusal fills in reason for the caller's
    // log line.
    if (key.size() != DES_KEY_SIZE) {
        reason = "the key is not 8 bytes long";
        return false;
    }
    if (iv.size() != DES_BLOCK_SIZE) {
        reason = "the initialisation vector is not 8 bytes long";
        return false;
    }
    if (!des_set_key(&context, AsBytes(key).data())) {
        reason = "the key is a weak DES key";
        return false;
    }
    // A copy is needed because nettle's CBC functions overwrite the vector they are given with the
    // last cipher block, and iv is a read-only view.
    std::memcpy(ivBytes, iv.data(), DES_BLOCK_SIZE);
    return true;
}

// CBC takes the block function in nettle's generic form.
void DesEncrypt(const void* context, size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    // The wrapper exists for its signature: the context arrives as a void pointer and is cast
    // here, which avoids calling des_encrypt through a function pointer of another type.
    des_encrypt(static_cast<const des_ctx*>(context), length, dst, src);
}
void DesDecrypt(const void* context, size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(context), length, dst, src);
}

// Random source in the form nettle's RSA functions call; the unnamed first parameter is their
// context pointer, passed as nullptr here. getrandom may deliver fewer bytes than asked for, so
// the loop goes on until the whole length is filled.
void FillRandom(void*, size_t length, std::uint8_t* destination) {
    while (length > 0) {
        const ssize_t got = getrandom(destination, length, 0);
        if (got < 0) {
            // Interrupted by a signal before any byte came: try again, without letting the -1
            // reach the pointer arithmetic below.
            if (errno == EINTR) continue;
            throw std::runtime_error("SystemSafety: no system randomness");
        }
        destination += got;
        length -= static_cast<size_t>(got);
    }
}

// The key pairs of the RSA helpers, by container name, kept for the process.
struct RsaKeyPair {
    rsa_public_key pub{};
    rsa_private_key priv{};
    RsaKeyPair() {
        rsa_public_key_init(&pub);
        rsa_private_key_init(&priv);
    }
    ~RsaKeyPair() {
        rsa_public_key_clear(&pub);
        rsa_private_key_clear(&priv);
    }
    // The key structs own GMP numbers through pointers, so a memberwise copy would free the same
    // memory twice.
    RsaKeyPair(const RsaKeyPair&) = delete;
    RsaKeyPair& operator=(const RsaKeyPair&) = delete;
};

// 2048 bits make a modulus of 256 bytes. PKCS#1 v1.5 takes 11 of them, so a message can have at
// most 245 bytes.
constexpr unsigned kRsaKeyBits = 2048;

RsaKeyPair& RsaKeyContainer(const std::string& name) {
    static std::map<std::string, std::unique_ptr<RsaKeyPair>> containers;
    // A new name gets an empty slot here. It is filled only once generation has succeeded, so
    // after a failure the next call tries again. The pair lives in memory only, and cipher text
    // made with it cannot be deciphered after a restart.
    auto& slot = containers[name];
    if (!slot) {
        auto pair = std::make_unique<RsaKeyPair>();
        // The public exponent has to be set before generation: the final argument 0 tells nettle
        // to use the one already in pub.e instead of choosing one.
        mpz_set_ui(pair->pub.e, 65537);
        if (!rsa_generate_keypair(&pair->pub, &pair->priv, nullptr, FillRandom, nullptr, nullptr, kRsaKeyBits,
                                  0))
            throw std::runtime_error("SystemSafety: RSA key generation failed");
        slot = std::move(pair);
    }
    return *slot;
}

std::string ToBase64(std::span<const std::uint8_t> bytes) {
    return QvVelkanTools::byteToBase64String(bytes);
}

// The white space a Base64 text may hold between its characters, by byte.
constexpr std::array<bool, 256> kBase64Space = [] {
    std::array<bool, 256> space{};
    for (const unsigned char c : std::string_view(" \t\n\r\f\v")) space[c] = true;
    return space;
}();

// Quiet: without a word in the log (off the main thread).
std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text, bool quiet = false) {
    // Most texts hold no white space: read as they stand, without a copy
    // (they run to hundreds of kilobytes).
    if (auto bytes = QvVelkanTools::quietBase64StringToByte(text)) return bytes;
    // Else the white space dropped in one pass without a test per
    // character: each is written and the next written over it.
    std::string compact(text.size(), '\0');
    char* out = compact.data();
    for (const char c : text) {
        *out = c;
        // For "QU\nJD" the line break is written but out stays put, so J lands on top of it and
        // the result is "QUJD". The cast keeps bytes from 0x80 up from becoming negative indexes.
        out += !kBase64Space[static_cast<unsigned char>(c)];
    }
    // Cuts off what lies past the last kept character; in that example 5 characters become 4.
    compact.resize(static_cast<size_t>(out - compact.data()));
    return quiet ? QvVelkanTools::quietBase64StringToByte(compact)
                 : QvVelkanTools::base64StringToByte(compact);
}

// Frees the GMP number on every way out, including the throws in the RSA functions.
struct Mpz {
    mpz_t value;
    Mpz() { mpz_init(value); }
    ~Mpz() { mpz_clear(value); }
    Mpz(const Mpz&) = delete;
    Mpz& operator=(const Mpz&) = delete;
};

}  // namespace

std::string SystemSafety::StringEncryptByDES(std::optional<std::string_view> encryptInfo,
                                             std::string_view key, std::string_view iv) {
    // The plain text is never logged: it may be a stored secret.
    const std::string failure = "String Encrypt By DES is error!!!! : ";
    // Only a missing text ends here. An empty one is enciphered like any other and gives one block
    // of padding, 12 Base64 characters.
    if (!encryptInfo) {
        LogSafety(failure + "no text to encipher");
        return std::string(ENCRYPT_ERROR_TEXT);
    }
    des_ctx context;
    std::uint8_t ivBytes[DES_BLOCK_SIZE];
    std::string reason;
    if (!SetDesKey(context, key, iv, ivBytes, reason)) {
        LogSafety(failure + reason + " (text of " + std::to_string(encryptInfo->size()) + " bytes)");
        return std::string(*encryptInfo);
    }
    // PKCS#7: always 1 to 8 bytes of padding, a whole block for whole input.
    const size_t padding = DES_BLOCK_SIZE - encryptInfo->size() % DES_BLOCK_SIZE;
    // A text of 13 bytes gets three bytes of value 3 and grows to 16; one of 8 bytes gets eight
    // bytes of value 8 and also grows to 16. CBC needs whole blocks.
    Bytes plain(encryptInfo->begin(), encryptInfo->end());
    plain.insert(plain.end(), padding, static_cast<std::uint8_t>(padding));
    Bytes cipher(plain.size());
    cbc_encrypt(&context, DesEncrypt, DES_BLOCK_SIZE, ivBytes, plain.size(), cipher.data(), plain.data());
    return ToBase64(cipher);
}

namespace {
// Every failure, from bad Base64 to bad padding, comes back as nullopt. With quiet set, the Base64
// reading is silent too.
std::optional<std::string> DecryptByDES(std::string_view encryptedString, std::string_view key,
                                        std::string_view iv, bool quiet) {
    const auto cipher = FromBase64(encryptedString, quiet);
    if (!cipher) return std::nullopt;
    // Besides refusing partial blocks, this ensures at least 8 bytes, which plain.back() and the
    // subtraction of the padding below rely on.
    if (cipher->empty() || cipher->size() % DES_BLOCK_SIZE != 0) return std::nullopt;
    des_ctx context;
    std::uint8_t ivBytes[DES_BLOCK_SIZE];
    if (std::string reason; !SetDesKey(context, key, iv, ivBytes, reason)) return std::nullopt;
    // Deciphered straight into the text it becomes: no copy when it is
    // UTF-8 already, as the game's own texts are.
    std::string plain(cipher->size(), '\0');
    auto* plainBytes = reinterpret_cast<std::uint8_t*>(plain.data());
    cbc_decrypt(&context, DesDecrypt, DES_BLOCK_SIZE, ivBytes, cipher->size(), plainBytes, cipher->data());
    // Cast to unsigned because a plain char may be negative, and the range test needs 0 to 255.
    const auto padding = static_cast<std::uint8_t>(plain.back());
    if (padding == 0 || padding > DES_BLOCK_SIZE) return std::nullopt;
    // All padding bytes must carry the same count: an ending of 03 03 03 passes and 16 bytes
    // become 13, while 02 03 03 is refused.
    for (size_t i = plain.size() - padding; i < plain.size(); ++i)
        if (plainBytes[i] != padding) return std::nullopt;
    plain.resize(plain.size() - padding);
    const std::span<const std::uint8_t> bytes(plainBytes, plain.size());
    if (Utf8Text::IsValidUtf8(bytes)) return plain;
    return Utf8Text::ToValidUtf8(bytes);
}
}  // namespace

std::optional<std::string> SystemSafety::TryStringDecryptByDES(std::string_view encryptedString,
                                                               std::string_view key, std::string_view iv) {
    auto plain = DecryptByDES(encryptedString, key, iv, false);
    // The excerpt is taken from the cipher text, since no plain text exists at this point.
    if (!plain) LogSafety("String Decrypt By DES is error!!!! : " + engine::Log::Excerpt(encryptedString));
    return plain;
}

std::optional<std::string> SystemSafety::QuietStringDecryptByDES(std::string_view encryptedString,
                                                                 std::string_view key, std::string_view iv) {
    return DecryptByDES(encryptedString, key, iv, true);
}

std::string SystemSafety::StringDecryptByDES(std::string_view encryptedString, std::string_view key,
                                             std::string_view iv) {
    // The failure has already been logged by the call, so only the fallback to the input is added
    // here.
    return TryStringDecryptByDES(encryptedString, key, iv).value_or(std::string(encryptedString));
}

SystemSafety::Bytes SystemSafety::BytesEncryptByMD5(std::span<const std::uint8_t> encryptInfo) {
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, encryptInfo.size(), encryptInfo.data());
    Bytes digest(MD5_DIGEST_SIZE);
    md5_digest(&context, MD5_DIGEST_SIZE, digest.data());
    return digest;
}

std::string SystemSafety::BytesEncryptToStringByMD5(std::span<const std::uint8_t> encryptInfo) {
    try {
        return ToBase64(BytesEncryptByMD5(encryptInfo));
    } catch (const std::exception& error) {
        // Any standard exception is thrown on as a runtime_error, with the method name put before
        // its message.
        throw std::runtime_error(std::string("SystemSafety.BytesEncryptToStringByMD5 ------>\n") +
                                 error.what());
    }
}

std::string SystemSafety::StringEncryptByMD5(std::string_view encryptInfo) {
    return BytesEncryptToStringByMD5(AsBytes(encryptInfo));
}

std::string SystemSafety::PathEncryptToStringByMD5(const std::string& path, int bufferSize) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A path that cannot be examined and a directory also give the empty text. A digest has 24
    // characters, so the two cannot be confused.
    if (error || !std::filesystem::exists(status) || std::filesystem::is_directory(status)) return {};

    const std::string prefix = "SystemSafety.PathEncryptToStringByMD5 ------>\n";
    // With a block of 0 bytes, got < block.size() could never hold and the loop below would not
    // end.
    if (bufferSize <= 0) throw std::runtime_error(prefix + "the block size must be positive");
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) throw std::runtime_error(prefix + path + ": " + std::strerror(errno));

    md5_ctx context;
    md5_init(&context);
    Bytes block(static_cast<size_t>(bufferSize));
    while (true) {
        const size_t got = std::fread(block.data(), 1, block.size(), file.get());
        if (got > 0) md5_update(&context, got, block.data());
        // A short read means the end or an error, and ferror tells which. With blocks of 4096, a
        // file of 10000 bytes reads as 4096, 4096 and 1808; one of 8192 ends on a third read of 0.
        // The block size does not affect the digest.
        if (got < block.size()) {
            if (std::ferror(file.get())) throw std::runtime_error(prefix + path + ": read error");
            break;
        }
    }
    std::uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&context, MD5_DIGEST_SIZE, digest);
    return ToBase64(digest);
}

SystemSafety::Bytes SystemSafety::BytesEncryptByRSA(std::span<const std::uint8_t> encryptInfo,
                                                    const std::string& key) {
    const RsaKeyPair& pair = RsaKeyContainer(key);
    Mpz cipher;
    if (!rsa_encrypt(&pair.pub, nullptr, FillRandom, encryptInfo.size(), encryptInfo.data(), cipher.value))
        throw std::runtime_error("SystemSafety: the text is too long for the RSA key");
    // The result has the full key size whatever the message length: the number is written
    // big-endian with leading zeros, and BytesDecryptByRSA accepts only that length.
    Bytes bytes(pair.pub.size);
    nettle_mpz_get_str_256(bytes.size(), bytes.data(), cipher.value);
    return bytes;
}

SystemSafety::Bytes SystemSafety::BytesDecryptByRSA(std::span<const std::uint8_t> decryptInfo,
                                                    const std::string& key) {
    const RsaKeyPair& pair = RsaKeyContainer(key);
    if (decryptInfo.size() != pair.pub.size)
        throw std::runtime_error("SystemSafety: RSA cipher of the wrong length");
    Mpz cipher;
    nettle_mpz_set_str_256_u(cipher.value, decryptInfo.size(), decryptInfo.data());
    Bytes plain(pair.pub.size);
    // Goes in as the room in plain and comes out as the length of the message, to which plain is
    // then cut.
    size_t length = plain.size();
    if (!rsa_decrypt_tr(&pair.pub, &pair.priv, nullptr, FillRandom, &length, plain.data(), cipher.value))
        throw std::runtime_error("SystemSafety: RSA decryption failed");
    plain.resize(length);
    return plain;
}

std::string SystemSafety::StringEncryptByRSA(std::string_view encryptInfo, const std::string& key) {
    // The 256 cipher bytes become 344 Base64 characters.
    return ToBase64(BytesEncryptByRSA(AsBytes(encryptInfo), key));
}

std::string SystemSafety::StringDecryptByRSA(std::string_view decryptInfo, const std::string& key) {
    const auto cipher = FromBase64(decryptInfo);
    if (!cipher) throw std::runtime_error("SystemSafety: RSA cipher text is not Base64");
    // Bytes that are not UTF-8 are replaced, so binary messages need BytesDecryptByRSA to come
    // back intact.
    return Utf8Text::ToValidUtf8(BytesDecryptByRSA(*cipher, key));
}

}  // namespace game
