#pragma once
// A text field of a config table row: valid UTF-8 that is either a view of
// the bytes of the table file it was read from, or a copy of its own. Rows
// read into a loaded table view their file, which the table keeps, unchanged,
// as long as its rows: a load copies no text. Every other text owns its
// bytes, and so does every copy of a text, so a copied row outlives its
// table. Moving a text keeps what it is.
//
// It reads as a std::string_view, and as a std::string wherever one is asked
// for. It is not NUL-terminated: there is no c_str().

#include <cstddef>
#include <cstdint>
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
    TableText(TableText&& other) noexcept
        : m_data(std::exchange(other.m_data, kEmpty)),
          m_size(std::exchange(other.m_size, 0)),
          m_owned(std::exchange(other.m_owned, false)) {}
    TableText& operator=(const TableText& other) {
        if (this != &other) *this = TableText(other);
        return *this;
    }
    TableText& operator=(TableText&& other) noexcept {
        if (this != &other) {
            Release();
            m_data = std::exchange(other.m_data, kEmpty);
            m_size = std::exchange(other.m_size, 0);
            m_owned = std::exchange(other.m_owned, false);
        }
        return *this;
    }
    TableText& operator=(std::string_view text) { return *this = TableText(text); }
    TableText& operator=(const char* text) { return *this = TableText(text); }
    TableText& operator=(const std::string& text) { return *this = TableText(text); }
    ~TableText() { Release(); }

    // A view of `text`: whoever makes it keeps those bytes alive and
    // unchanged as long as this text and every text it is moved to.
    static TableText ViewOf(std::string_view text) noexcept {
        TableText view;
        if (!text.empty()) {
            view.m_data = text.data();
            view.m_size = static_cast<uint32_t>(text.size());
        }
        return view;
    }

    // Becomes a view of `text`, as ViewOf makes one.
    void SetView(std::string_view text) noexcept {
        Release();
        if (!text.empty()) {
            m_data = text.data();
            m_size = static_cast<uint32_t>(text.size());
        }
    }

    const char* data() const noexcept { return m_data; }
    size_t size() const noexcept { return m_size; }
    size_t length() const noexcept { return m_size; }
    bool empty() const noexcept { return m_size == 0; }
    const char* begin() const noexcept { return m_data; }
    const char* end() const noexcept { return m_data + m_size; }
    char operator[](size_t i) const noexcept { return m_data[i]; }
    // True when the text is a copy of its own (not a view of a file).
    bool owned() const noexcept { return m_owned; }

    std::string_view view() const noexcept { return {m_data, m_size}; }
    operator std::string_view() const noexcept { return view(); }
    operator std::string() const { return std::string(m_data, m_size); }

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
    static constexpr const char* kEmpty = "";

    // Becomes a copy of `text` (this text holds nothing yet).
    void Assign(std::string_view text);
    void Release() noexcept {
        if (m_owned) Free();
        m_data = kEmpty;
        m_size = 0;
        m_owned = false;
    }
    void Free() noexcept;

    const char* m_data = kEmpty;
    uint32_t m_size = 0;
    bool m_owned = false;
};

}  // namespace game
