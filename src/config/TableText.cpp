#include "config/TableText.h"

#include <cstring>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace game {

void TableText::Assign(std::string_view text) {
    if (text.empty()) return;
    if (text.size() > std::numeric_limits<uint32_t>::max())
        throw std::length_error("TableText: text too long");
    char* copy = std::allocator<char>().allocate(text.size());
    std::memcpy(copy, text.data(), text.size());
    m_data = copy;
    m_size = static_cast<uint32_t>(text.size());
    m_owned = true;
}

void TableText::Free() noexcept {
    std::allocator<char>().deallocate(const_cast<char*>(m_data), m_size);
}

std::ostream& operator<<(std::ostream& out, const TableText& text) {
    return out << text.view();
}

}  // namespace game
