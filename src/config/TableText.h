#pragma once
// A text field of a config table row: valid UTF-8 that is either a view of
// the bytes of the table file it was read from, or a copy of its own. Rows
// read into a loaded table view their file, which the table keeps, unchanged,
// as long as its rows: a load copies no text. Every other text owns its
// bytes, and so does every copy of a text, so a copied row outlives its
// table. Moving a text keeps what it is.
//
// It is one pointer (a language row holds thirteen): to the text's field in
// the file, which starts with its big-endian length counting the length's
// own two bytes (so at least 2, never two zero bytes), or to the two zero
// bytes of a copy's block (its size, two zero bytes, then the text). Either
// way the text follows the two bytes, and those two bytes tell a view from
// a copy.
//
// It reads as a std::string_view, and as a std::string wherever one is asked
// for. It is not NUL-terminated: there is no c_str().

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace game {

class TableText {
public:
    TableText() noexcept = default;
    // A copy of `text`.
    TableText(std::string_view text) { Assign(text); }
    TableText(const char* text) : TableText(std::string_view(text)) {}
    TableText(const std::string& text) : TableText(std::string_view(text)) {}
    TableText(const TableText& other) { Assign(other.view()); }
    TableText(TableText&& other) noexcept : m_field(std::exchange(other.m_field, nullptr)) {}
    TableText& operator=(const TableText& other) {
        if (this != &other) *this = TableText(other);
        return *this;
    }
    TableText& operator=(TableText&& other) noexcept {
        if (this != &other) {
            Release();
            m_field = std::exchange(other.m_field, nullptr);
        }
        return *this;
    }
    TableText& operator=(std::string_view text) { return *this = TableText(text); }
    TableText& operator=(const char* text) { return *this = TableText(text); }
    TableText& operator=(const std::string& text) { return *this = TableText(text); }
    ~TableText() { Release(); }

    // A view of the text field at `field` of a table file: its two length
    // bytes (big-endian, counting themselves, at least 2) and the text after
    // them. Whoever makes it keeps those bytes alive and unchanged as long
    // as this text and every text it is moved to.
    static TableText ViewOfField(const char* field) noexcept {
        TableText view;
        view.m_field = field;
        return view;
    }
    // Becomes a view, as ViewOfField makes one; empty for nullptr.
    void SetViewOfField(const char* field) noexcept {
        Release();
        m_field = field;
    }

    const char* data() const noexcept { return m_field ? m_field + 2 : ""; }
    size_t size() const noexcept {
        if (!m_field) return 0;
        return IsCopy() ? OwnedSize() : Length() - 2;
    }
    size_t length() const noexcept { return size(); }
    bool empty() const noexcept { return size() == 0; }
    const char* begin() const noexcept { return data(); }
    const char* end() const noexcept { return data() + size(); }
    char operator[](size_t i) const noexcept { return data()[i]; }
    // True when the text is a copy of its own (not a view of a file).
    bool owned() const noexcept { return m_field && IsCopy(); }

    std::string_view view() const noexcept { return {data(), size()}; }
    operator std::string_view() const noexcept { return view(); }
    operator std::string() const { return std::string(view()); }

    friend bool operator==(const TableText& text, std::string_view other) noexcept {
        return text.view() == other;
    }
    friend auto operator<=>(const TableText& text, std::string_view other) noexcept {
        return text.view() <=> other;
    }
    friend std::string operator+(const TableText& text, std::string_view more) {
        return std::string(text.view()).append(more);
    }
    friend std::string operator+(std::string_view before, const TableText& text) {
        return std::string(before).append(text.view());
    }
    friend std::ostream& operator<<(std::ostream& out, const TableText& text);

private:
    // A copy's block: its size, then the two zero bytes m_field points at.
    static constexpr size_t kSizeBytes = sizeof(uint32_t);

    // The two bytes at m_field are zero: a copy's block (a file's field
    // has a length of 2 or more).
    bool IsCopy() const noexcept {
        uint16_t bytes;
        std::memcpy(&bytes, m_field, sizeof bytes);
        return bytes == 0;
    }
    // The two bytes at m_field, big-endian.
    unsigned Length() const noexcept {
        const auto* bytes = reinterpret_cast<const unsigned char*>(m_field);
        return (unsigned{bytes[0]} << 8) | bytes[1];
    }
    uint32_t OwnedSize() const noexcept {
        uint32_t size;
        std::memcpy(&size, m_field - kSizeBytes, sizeof size);
        return size;
    }
    // Becomes a copy of `text` (this text holds nothing yet).
    void Assign(std::string_view text);
    // Inlined: a row's destructor releases a dozen texts, most of them views.
    __attribute__((always_inline)) void Release() noexcept {
        if (owned()) Free();
        m_field = nullptr;
    }
    void Free() noexcept;

    const char* m_field = nullptr;  // none: empty
};

}  // namespace game
