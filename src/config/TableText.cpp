/*
 * Makes, frees and prints the owned form of a text, a single heap block whose layout the inline
 * readers in the header rely on.
 */
#include "config/TableText.h"

#include <cstring>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace game {

void TableText::Assign(std::string_view text) {
    // An empty text takes no block: m_field stays null.
    if (text.empty()) return;
    if (text.size() > std::numeric_limits<uint32_t>::max())
        throw std::length_error("TableText: text too long");
    const auto size = static_cast<uint32_t>(text.size());
    // "abc" takes 4 + 2 + 3 = 9 bytes, and Free must work out the same number from the stored
    // size.
    char* block = std::allocator<char>().allocate(kSizeBytes + 2 + text.size());
    std::memcpy(block, &size, kSizeBytes);
    block[kSizeBytes] = block[kSizeBytes + 1] = 0;  // a length below 2: a copy
    std::memcpy(block + kSizeBytes + 2, text.data(), text.size());
    m_field = block + kSizeBytes;
}

void TableText::Free() noexcept {
    std::allocator<char>().deallocate(const_cast<char*>(m_field) - kSizeBytes, kSizeBytes + 2 + OwnedSize());
}

std::ostream& operator<<(std::ostream& out, const TableText& text) {
    return out << text.view();
}

}  // namespace game
