#pragma once
// Bytes from outside (deciphered texts, config table strings) read as UTF-8
// text: every ill-formed sequence becomes one U+FFFD per maximal invalid
// subpart, as decoders conventionally do, so the result is always valid UTF-8.

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game::Utf8Text {

// True when the bytes are UTF-8 already (what ToValidUtf8 would keep as is).
bool IsValidUtf8(std::span<const std::uint8_t> bytes);
// True when every one of `texts`, each a part of `buffer`, is UTF-8: many
// short texts of one buffer checked at once. The check may read on past the
// end of a text up to the end of `buffer` (it reads in blocks).
bool AreValidUtf8Within(std::span<const std::uint8_t> buffer, std::span<const std::string_view> texts);
std::string ToValidUtf8(std::span<const std::uint8_t> bytes);
std::string ToValidUtf8(std::string_view bytes);

namespace detail {
// The checks this processor can run, by the bytes they take at once (0: one
// byte at a time); every one gives the same answers. Tests run each.
std::vector<int> CheckWidths();
// Makes every later check use that one (one of CheckWidths()).
void UseCheckWidth(int bytes);
}  // namespace detail

// Many short texts checked as one: each is copied into the batch's own
// block with a NUL after it, and Valid() checks the block in one pass, as
// fast as one long text (checked one by one, each short text costs a whole
// block and a start of its own). The NUL ends a text as its end would: a
// sequence cut short before it, or a continuation byte after it, is
// ill-formed, so the block is valid exactly when every text is. The same
// holds for any ASCII bytes between texts: texts that lie a few ASCII bytes
// apart (a row's texts and their length fields) can instead be added where
// they lie, as one text, and are checked there with no copy. The block is
// 16 KB: keep a batch on the stack of the loop that fills it.
class Batch {
public:
    static constexpr size_t kCapacity = 16 * 1024;
    static constexpr size_t kInPlaceCapacity = 256;

    // Adds a copy of the text; false, adding nothing, when it does not fit
    // in the room left (check that text some other way). `readable` is how
    // many bytes may be read from the text's start (at least its size): a
    // short text with a block's worth behind it is copied as a whole block.
    bool Add(std::string_view text, size_t readable) noexcept {
        const size_t size = text.size();
        if (size >= kCapacity - m_size) return false;
        std::uint8_t* to = m_bytes.data() + m_size;  // a block fits: the array has one more
        if (size <= 32 && readable >= 32)
            std::memcpy(to, text.data(), 32);  // what follows the text is written over next
        else if (size > 0)                     // an empty text may have no bytes at all
            std::memcpy(to, text.data(), size);
        to[size] = 0;
        m_size += size + 1;
        return true;
    }
    bool Add(std::string_view text) noexcept { return Add(text, text.size()); }
    // Adds the text where it lies: its bytes must stay there, unchanged,
    // until Valid() runs. False, adding nothing, when the batch holds as
    // many as it can (room() counts them apart). `readable` as for Add.
    bool AddInPlace(std::string_view text, size_t readable) noexcept {
        if (m_inPlaceCount == kInPlaceCapacity) return false;
        m_inPlace[m_inPlaceCount++] = {reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
                                       readable};
        return true;
    }
    // The bytes still free: a text fits when it is shorter.
    size_t room() const noexcept { return kCapacity - m_size; }
    // How many more texts can be added in place.
    size_t roomInPlace() const noexcept { return kInPlaceCapacity - m_inPlaceCount; }
    bool empty() const noexcept { return m_size == 0 && m_inPlaceCount == 0; }
    // True when every text added since the batch was made or last checked
    // is UTF-8; the batch is then empty.
    bool Valid() noexcept;

    // A text added in place.
    struct InPlace {
        const std::uint8_t* data;
        size_t size;
        size_t readable;
    };

private:
    size_t m_size = 0;
    size_t m_inPlaceCount = 0;
    std::array<InPlace, kInPlaceCapacity> m_inPlace;
    // Not initialised: only the bytes added are read, and the padding of
    // the last block, which Valid() writes first.
    alignas(32) std::array<std::uint8_t, kCapacity + 32> m_bytes;
};

}  // namespace game::Utf8Text
