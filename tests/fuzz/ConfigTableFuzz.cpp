// The config table reader on arbitrary bytes, read as every row type in turn:
// any input ends in some rows and a failure reason, never a crash, a read
// past the input or an allocation sized by the file's counts.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "config/ConfigTables.h"
#include "config/TableRows.h"

namespace {

template <class Row>
void ReadAs(const std::shared_ptr<const game::LocalBean::Bytes>& raws) {
    std::vector<Row> rows;
    (void)game::ReadTableRows(raws, rows);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto raws = std::make_shared<const game::LocalBean::Bytes>(data, data + size);
#define FUZZ_READ_TABLE(Row, file) ReadAs<game::Row>(raws);
    CONFIG_TABLES(FUZZ_READ_TABLE)
#undef FUZZ_READ_TABLE
    return 0;
}
