// The config table reader on arbitrary bytes, read as every row type in turn:
// any input ends in some rows and a failure reason, never a crash, a read
// past the input or an allocation sized by the file's counts; and every text
// of every row read is valid UTF-8.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "config/ConfigTables.h"
#include "config/TableRows.h"
#include "persistence/Utf8Text.h"

namespace {

// As a loaded table reads: texts view the input, which outlives the rows.
template <class Row>
void ReadAs(std::span<const uint8_t> raws) {
    std::vector<Row> rows;
    (void)game::ReadTableRows(raws, rows, game::RowText::ViewsOfFile);
    for (auto& row : rows)
        row.VisitFields([](std::string_view, const auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, game::TableText>)
                if (!game::Utf8Text::IsValidUtf8(
                        std::span(reinterpret_cast<const uint8_t*>(field.data()), field.size())))
                    std::abort();
        });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const game::LocalBean::Bytes raws(data, data + size);
#define FUZZ_READ_TABLE(Row, file) ReadAs<game::Row>(raws);
    CONFIG_TABLES(FUZZ_READ_TABLE)
#undef FUZZ_READ_TABLE
    return 0;
}
