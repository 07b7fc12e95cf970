#include "persistence/Utf8Text.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define UTF8_VECTOR_CHECK 1
#include <immintrin.h>
#endif

namespace game::Utf8Text {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed sequence starting at bytes[i], or 0 when the
// bytes there are no sequence. On 0, `invalidLength` is the maximal subpart
// to replace by one U+FFFD (at least 1).
size_t SequenceLength(std::span<const std::uint8_t> bytes, size_t i, size_t& invalidLength) {
    const std::uint8_t lead = bytes[i];
    invalidLength = 1;
    if (lead < 0x80) return 1;
    size_t length = 0;
    std::uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        if (i + k >= bytes.size()) return 0;
        const std::uint8_t b = bytes[i + k];
        const bool ok = k == 1 ? (b >= low && b <= high) : (b >= 0x80 && b <= 0xBF);
        if (!ok) return 0;
        invalidLength = k + 1;
    }
    return length;
}

// Eight bytes at a time up to the first that is not ASCII, then one
// sequence at a time.
bool IsValidUtf8Scalar(std::span<const std::uint8_t> bytes) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    const size_t size = bytes.size();
    const std::uint8_t* data = bytes.data();
    size_t i = 0;
    while (i < size) {
        if (size - i >= 8) {
            std::uint64_t word;
            std::memcpy(&word, data + i, 8);
            if (const std::uint64_t high = word & kHighBits; high == 0) {
                i += 8;
                continue;
            } else if constexpr (std::endian::native == std::endian::little) {
                i += static_cast<size_t>(std::countr_zero(high)) / 8;
            }
        }
        const std::uint8_t lead = data[i];
        if (lead < 0x80) {
            ++i;
        } else if (((lead >= 0xE1 && lead <= 0xEC) || lead >= 0xEE) && lead <= 0xEF && size - i >= 3 &&
                   (data[i + 1] & 0xC0) == 0x80 && (data[i + 2] & 0xC0) == 0x80) {
            i += 3;  // the plain three-byte forms (most of CJK): no overlong or surrogate to rule out
        } else {
            size_t invalidLength = 1;
            const size_t length = SequenceLength(bytes, i, invalidLength);
            if (length == 0) return false;
            i += length;
        }
    }
    return true;
}

#ifdef UTF8_VECTOR_CHECK
// Thirty-two bytes at a time with AVX2, byte shuffles serving as 16-entry
// tables: each byte is classified by the high nibble of the byte before it,
// that byte's low nibble and its own high nibble; the three classes ANDed
// together leave a bit set exactly where the pair is ill-formed, or is a
// continuation after a continuation, which must then be the third or fourth
// byte of a sequence. Every ill-formed input sets some bit; no well-formed
// one does.
namespace vector_check {

// Error classes of a (previous byte, byte) pair.
constexpr std::uint8_t kTooShort = 1 << 0;      // a lead then no continuation
constexpr std::uint8_t kTooLong = 1 << 1;       // ASCII then a continuation
constexpr std::uint8_t kOverlong3 = 1 << 2;     // E0 then 80..9F
constexpr std::uint8_t kTooLarge = 1 << 3;      // F4 then 90..BF, or F5..FF
constexpr std::uint8_t kSurrogate = 1 << 4;     // ED then A0..BF
constexpr std::uint8_t kOverlong2 = 1 << 5;     // C0 or C1
constexpr std::uint8_t kTooLarge1000 = 1 << 6;  // F5..FF then 80..8F
constexpr std::uint8_t kOverlong4 = 1 << 6;     // F0 then 80..8F
constexpr std::uint8_t kTwoContinuations = 1 << 7;
constexpr std::uint8_t kCarry = kTooShort | kTooLong | kTwoContinuations;

// The classes a pair can be in, looked up by the high nibble of the byte
// before, by that byte's low nibble, and by the high nibble of the byte.
alignas(16) constexpr std::uint8_t kByte1High[16] = {kTooLong,
                                                     kTooLong,
                                                     kTooLong,
                                                     kTooLong,
                                                     kTooLong,
                                                     kTooLong,
                                                     kTooLong,
                                                     kTooLong,
                                                     kTwoContinuations,
                                                     kTwoContinuations,
                                                     kTwoContinuations,
                                                     kTwoContinuations,
                                                     kTooShort | kOverlong2,
                                                     kTooShort,
                                                     kTooShort | kOverlong3 | kSurrogate,
                                                     kTooShort | kTooLarge | kTooLarge1000 | kOverlong4};
alignas(16) constexpr std::uint8_t kByte1Low[16] = {kCarry | kOverlong3 | kOverlong2 | kOverlong4,
                                                    kCarry | kOverlong2,
                                                    kCarry,
                                                    kCarry,
                                                    kCarry | kTooLarge,
                                                    kCarry | kTooLarge | kTooLarge1000,
                                                    kCarry | kTooLarge | kTooLarge1000,
                                                    kCarry | kTooLarge | kTooLarge1000,
                                                    kCarry | kTooLarge | kTooLarge1000,
                                                    kCarry | kTooLarge | kTooLarge1000,
                                                    kCarry | kTooLarge | kTooLarge1000,
                                                    kCarry | kTooLarge | kTooLarge1000,
                                                    kCarry | kTooLarge | kTooLarge1000,
                                                    kCarry | kTooLarge | kTooLarge1000 | kSurrogate,
                                                    kCarry | kTooLarge | kTooLarge1000,
                                                    kCarry | kTooLarge | kTooLarge1000};
alignas(16) constexpr std::uint8_t kByte2High[16] = {
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooLong | kOverlong2 | kTwoContinuations | kOverlong3 | kTooLarge1000 | kOverlong4,
    kTooLong | kOverlong2 | kTwoContinuations | kOverlong3 | kTooLarge,
    kTooLong | kOverlong2 | kTwoContinuations | kSurrogate | kTooLarge,
    kTooLong | kOverlong2 | kTwoContinuations | kSurrogate | kTooLarge,
    kTooShort,
    kTooShort,
    kTooShort,
    kTooShort};

#define UTF8_TARGET __attribute__((target("avx2")))
#define B(x) static_cast<char>(x)

// The 16 entries in both halves, as the shuffles look up in each half.
UTF8_TARGET inline __m256i Table(const std::uint8_t (&entries)[16]) {
    return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(entries)));
}
UTF8_TARGET inline __m256i HighNibbles(__m256i v) {
    return _mm256_and_si256(_mm256_srli_epi16(v, 4), _mm256_set1_epi8(0x0F));
}

struct Checker {
    UTF8_TARGET Checker() : error(_mm256_setzero_si256()), previous(error), incomplete(error) {}

    __m256i error;
    __m256i previous;
    __m256i incomplete;  // leads in the last bytes of `previous` that want more

    // A new text: what the last one left incomplete is an error, and zeros
    // come before the new one.
    UTF8_TARGET void Start() {
        error = _mm256_or_si256(error, incomplete);
        previous = incomplete = _mm256_setzero_si256();
    }

    UTF8_TARGET void Add(__m256i input) {
        if (_mm256_movemask_epi8(input) == 0) {
            error = _mm256_or_si256(error, incomplete);
            incomplete = _mm256_setzero_si256();
            previous = input;
            return;
        }
        // The input moved up by one, two and three bytes, the last bytes of
        // the previous input coming in below.
        const __m256i before = _mm256_permute2x128_si256(previous, input, 0x21);
        const __m256i prev1 = _mm256_alignr_epi8(input, before, 15);
        const __m256i prev2 = _mm256_alignr_epi8(input, before, 14);
        const __m256i prev3 = _mm256_alignr_epi8(input, before, 13);
        const __m256i byte1High = _mm256_shuffle_epi8(Table(kByte1High), HighNibbles(prev1));
        const __m256i byte1Low =
            _mm256_shuffle_epi8(Table(kByte1Low), _mm256_and_si256(prev1, _mm256_set1_epi8(0x0F)));
        const __m256i byte2High = _mm256_shuffle_epi8(Table(kByte2High), HighNibbles(input));
        const __m256i special = _mm256_and_si256(_mm256_and_si256(byte1High, byte1Low), byte2High);
        // A continuation after a continuation is right only two or three
        // bytes after a lead of three or four bytes.
        const __m256i thirdByte = _mm256_subs_epu8(prev2, _mm256_set1_epi8(B(0xE0 - 0x80)));
        const __m256i fourthByte = _mm256_subs_epu8(prev3, _mm256_set1_epi8(B(0xF0 - 0x80)));
        const __m256i must23 =
            _mm256_and_si256(_mm256_or_si256(thirdByte, fourthByte), _mm256_set1_epi8(B(0x80)));
        error = _mm256_or_si256(error, _mm256_xor_si256(must23, special));
        // Leads too close to the end for their sequence: checked against
        // the next input, or the end.
        incomplete = _mm256_subs_epu8(
            input,
            _mm256_setr_epi8(B(0xFF), B(0xFF), B(0xFF), B(0xFF), B(0xFF), B(0xFF), B(0xFF), B(0xFF), B(0xFF),
                             B(0xFF), B(0xFF), B(0xFF), B(0xFF), B(0xFF), B(0xFF), B(0xFF), B(0xFF), B(0xFF),
                             B(0xFF), B(0xFF), B(0xFF), B(0xFF), B(0xFF), B(0xFF), B(0xFF), B(0xFF), B(0xFF),
                             B(0xFF), B(0xFF), B(0xF0 - 1), B(0xE0 - 1), B(0xC0 - 1)));
        previous = input;
    }

    UTF8_TARGET bool Valid() const {
        const __m256i all = _mm256_or_si256(error, incomplete);
        return _mm256_testz_si256(all, all) != 0;
    }
};

// Each text, which may be read up to `readable`, checked in blocks of 32
// from a fresh start (as if zeros came before it); the errors of all are
// gathered in one checker. The last block of a text is padded with zeros
// (ASCII, so a sequence cut short there fails): read whole and masked when
// the buffer goes on far enough, else copied.
// One text from a fresh start; `readable` bytes may be read from its start.
UTF8_TARGET inline void AddText(Checker& checker, const std::uint8_t* data, size_t size, size_t readable) {
    checker.Start();
    size_t i = 0;
    for (; size - i >= 32; i += 32)
        checker.Add(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i)));
    if (const size_t rest = size - i; rest > 0) {
        if (readable - i >= 32) {
            const __m256i lanes =
                _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                 22, 23, 24, 25, 26, 27, 28, 29, 30, 31);
            const __m256i kept = _mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(rest)), lanes);
            checker.Add(
                _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i)), kept));
        } else {
            alignas(32) std::uint8_t padded[32] = {};
            std::memcpy(padded, data + i, rest);
            checker.Add(_mm256_load_si256(reinterpret_cast<const __m256i*>(padded)));
        }
    }
}

UTF8_TARGET bool AreValidUtf8(std::span<const std::string_view> texts, const std::uint8_t* readable) {
    Checker checker;
    for (const std::string_view text : texts) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
        AddText(checker, data, text.size(), static_cast<size_t>(readable - data));
    }
    return checker.Valid();
}

UTF8_TARGET bool AreValidInPlace(std::span<const Batch::InPlace> texts) {
    Checker checker;
    for (const Batch::InPlace& text : texts) AddText(checker, text.data, text.size, text.readable);
    return checker.Valid();
}

// Whole blocks of 32 bytes, checked as one text.
UTF8_TARGET bool AreValidBlocks(const std::uint8_t* data, size_t blocks) {
    Checker checker;
    for (size_t i = 0; i < blocks; ++i)
        checker.Add(_mm256_load_si256(reinterpret_cast<const __m256i*>(data + 32 * i)));
    return checker.Valid();
}

#undef B
#undef UTF8_TARGET

bool Available() {
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return available;
}

}  // namespace vector_check

// The same check on 64 bytes at a time with AVX-512 (byte instructions and
// masked loads, which read nothing past the bytes they keep, so the end of
// a text needs no copy). The tables and error classes are the ones above.
namespace vector_check64 {

using namespace vector_check;

// GCC 12's AVX-512 intrinsics start some results from a deliberately
// undefined value, which its optimiser then reports as maybe uninitialised.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#define UTF8_TARGET __attribute__((target("avx512f,avx512bw,avx512vl,avx2,bmi2")))
#define B(x) static_cast<char>(x)

// The 16 entries in each quarter.
UTF8_TARGET inline __m512i Table(const std::uint8_t (&entries)[16]) {
    return _mm512_broadcast_i32x4(_mm_load_si128(reinterpret_cast<const __m128i*>(entries)));
}
UTF8_TARGET inline __m512i HighNibbles(__m512i v) {
    return _mm512_and_si512(_mm512_srli_epi16(v, 4), _mm512_set1_epi8(0x0F));
}

struct Checker {
    UTF8_TARGET Checker() : error(_mm512_setzero_si512()), previous(error), incomplete(error) {}

    __m512i error;
    __m512i previous;
    __m512i incomplete;

    UTF8_TARGET void Start() {
        error = _mm512_or_si512(error, incomplete);
        previous = incomplete = _mm512_setzero_si512();
    }

    UTF8_TARGET void Add(__m512i input) {
        if (_mm512_movepi8_mask(input) == 0) {
            error = _mm512_or_si512(error, incomplete);
            incomplete = _mm512_setzero_si512();
            previous = input;
            return;
        }
        // The last 16 bytes of the previous input, then the first 48 of this one.
        const __m512i before = _mm512_alignr_epi64(input, previous, 6);
        const __m512i prev1 = _mm512_alignr_epi8(input, before, 15);
        const __m512i prev2 = _mm512_alignr_epi8(input, before, 14);
        const __m512i prev3 = _mm512_alignr_epi8(input, before, 13);
        const __m512i byte1High = _mm512_shuffle_epi8(Table(kByte1High), HighNibbles(prev1));
        const __m512i byte1Low =
            _mm512_shuffle_epi8(Table(kByte1Low), _mm512_and_si512(prev1, _mm512_set1_epi8(0x0F)));
        const __m512i byte2High = _mm512_shuffle_epi8(Table(kByte2High), HighNibbles(input));
        const __m512i special = _mm512_and_si512(_mm512_and_si512(byte1High, byte1Low), byte2High);
        const __m512i thirdByte = _mm512_subs_epu8(prev2, _mm512_set1_epi8(B(0xE0 - 0x80)));
        const __m512i fourthByte = _mm512_subs_epu8(prev3, _mm512_set1_epi8(B(0xF0 - 0x80)));
        const __m512i must23 =
            _mm512_and_si512(_mm512_or_si512(thirdByte, fourthByte), _mm512_set1_epi8(B(0x80)));
        error = _mm512_or_si512(error, _mm512_xor_si512(must23, special));
        // Leads in the last three bytes that want more than is left (the
        // highest 32 bits hold bytes 60 to 63: FF, F0 - 1, E0 - 1, C0 - 1).
        incomplete = _mm512_subs_epu8(input, _mm512_set_epi32(static_cast<int>(0xBFDFEFFFu), -1, -1, -1, -1,
                                                              -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1));
        previous = input;
    }

    UTF8_TARGET bool Valid() const {
        const __m512i all = _mm512_or_si512(error, incomplete);
        return _mm512_test_epi8_mask(all, all) == 0;
    }
};

// One text from a fresh start; its last bytes are read with a mask.
UTF8_TARGET inline void AddText(Checker& checker, const std::uint8_t* data, size_t size) {
    checker.Start();
    size_t i = 0;
    for (; size - i >= 64; i += 64) checker.Add(_mm512_loadu_si512(data + i));
    if (const size_t rest = size - i; rest > 0)
        checker.Add(_mm512_maskz_loadu_epi8(_bzhi_u64(~0ull, static_cast<unsigned>(rest)), data + i));
}

UTF8_TARGET bool AreValidUtf8(std::span<const std::string_view> texts) {
    Checker checker;
    for (const std::string_view text : texts)
        AddText(checker, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    return checker.Valid();
}

// Texts that lie close together, as the texts of a table row do (a few
// bytes of lengths and numbers apart), are checked 64 bytes at a time: one
// masked load keeps their bytes and reads every byte between them as a NUL,
// which ends a text as the copied batch's separators do. A text that does
// not fit in the window, or does not follow the last with a byte between,
// starts a window of its own; a longer one is checked alone.
UTF8_TARGET inline void AddWindow(Checker& checker, std::uintptr_t window, std::uint64_t& keep) {
    if (keep == 0) return;
    checker.Start();
    checker.Add(_mm512_maskz_loadu_epi8(keep, reinterpret_cast<const void*>(window)));
    keep = 0;
}

UTF8_TARGET bool AreValidInPlace(std::span<const Batch::InPlace> texts) {
    Checker checker;
    std::uintptr_t window = 0;  // the address of the window's first byte
    std::uintptr_t end = 0;     // one past the last text in it
    std::uint64_t keep = 0;     // the window's bytes that belong to texts
    for (const Batch::InPlace& text : texts) {
        if (text.size == 0) continue;
        if (text.size > 64) {
            AddWindow(checker, window, keep);
            AddText(checker, text.data, text.size);
            continue;
        }
        const auto start = reinterpret_cast<std::uintptr_t>(text.data);
        if (keep == 0 || start <= end || start + text.size > window + 64) {
            AddWindow(checker, window, keep);
            window = start;
        }
        keep |= _bzhi_u64(~0ull, static_cast<unsigned>(text.size)) << (start - window);
        end = start + text.size;
    }
    AddWindow(checker, window, keep);
    return checker.Valid();
}

UTF8_TARGET bool IsValidText(const std::uint8_t* data, size_t size) {
    Checker checker;
    AddText(checker, data, size);
    return checker.Valid();
}

#undef B
#undef UTF8_TARGET
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

bool Available() {
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("bmi2") &&
               __builtin_cpu_supports("avx2");
    }();
    return available;
}

}  // namespace vector_check64
#endif

// The widest check this processor has, unless a test asked for another.
enum class Width { Scalar, Vector32, Vector64 };
Width& ChosenWidth() {
    static Width width = [] {
#ifdef UTF8_VECTOR_CHECK
        if (vector_check64::Available()) return Width::Vector64;
        if (vector_check::Available()) return Width::Vector32;
#endif
        return Width::Scalar;
    }();
    return width;
}

}  // namespace

bool IsValidUtf8(std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return AreValidUtf8Within(bytes, std::span(&text, 1));
}

bool AreValidUtf8Within(std::span<const std::uint8_t> buffer, std::span<const std::string_view> texts) {
#ifdef UTF8_VECTOR_CHECK
    if (ChosenWidth() == Width::Vector64) return vector_check64::AreValidUtf8(texts);
    if (ChosenWidth() == Width::Vector32)
        return vector_check::AreValidUtf8(texts, buffer.data() + buffer.size());
#endif
    (void)buffer;
    for (const std::string_view text : texts)
        if (!IsValidUtf8Scalar(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())))
            return false;
    return true;
}

bool Batch::Valid() noexcept {
    const size_t size = std::exchange(m_size, 0);
    const std::span inPlace(m_inPlace.data(), std::exchange(m_inPlaceCount, 0));
#ifdef UTF8_VECTOR_CHECK
    if (ChosenWidth() == Width::Vector64)
        return (inPlace.empty() || vector_check64::AreValidInPlace(inPlace)) &&
               (size == 0 || vector_check64::IsValidText(m_bytes.data(), size));
    if (ChosenWidth() == Width::Vector32) {
        if (!inPlace.empty() && !vector_check::AreValidInPlace(inPlace)) return false;
        if (size == 0) return true;
        std::memset(m_bytes.data() + size, 0, 32);  // the last block, padded with NULs
        return vector_check::AreValidBlocks(m_bytes.data(), (size + 31) / 32);
    }
#endif
    for (const InPlace& text : inPlace)
        if (!IsValidUtf8Scalar(std::span(text.data, text.size))) return false;
    return IsValidUtf8Scalar(std::span(m_bytes.data(), size));
}

namespace detail {
std::vector<int> CheckWidths() {
    std::vector<int> widths = {0};
#ifdef UTF8_VECTOR_CHECK
    if (vector_check::Available()) widths.push_back(32);
    if (vector_check64::Available()) widths.push_back(64);
#endif
    return widths;
}
void UseCheckWidth(int bytes) {
    ChosenWidth() = bytes == 64 ? Width::Vector64 : bytes == 32 ? Width::Vector32 : Width::Scalar;
}
}  // namespace detail

std::string ToValidUtf8(std::span<const std::uint8_t> bytes) {
    if (IsValidUtf8(bytes)) return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string text;
    text.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        // Runs of ASCII, the bulk of most texts, are copied whole.
        size_t ascii = i;
        while (ascii < bytes.size() && bytes[ascii] < 0x80) ++ascii;
        if (ascii > i) {
            text.append(reinterpret_cast<const char*>(bytes.data() + i), ascii - i);
            i = ascii;
            continue;
        }
        size_t invalidLength = 1;
        const size_t length = SequenceLength(bytes, i, invalidLength);
        if (length == 0) {
            text += kReplacement;
            i += invalidLength;
        } else {
            text.append(reinterpret_cast<const char*>(bytes.data() + i), length);
            i += length;
        }
    }
    return text;
}

std::string ToValidUtf8(std::string_view bytes) {
    return ToValidUtf8(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace game::Utf8Text
