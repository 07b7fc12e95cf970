/*
 * Compiles the JSON source of one config table into the bytes of its table file. Compile checks
 * the header, then the CONFIG_TABLES list picks the row type whose name matches, and CompileRows
 * fills typed rows from the JSON and hands them to ConfigTableWriter. A row type describes its own
 * columns through VisitFields, and the type of each field selects the ReadCell overload. A failed
 * check yields no result and leaves the reason in `error`.
 */
#include "TableCompiler.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <set>

#include "config/ConfigTableWriter.h"
#include "config/ConfigTables.h"

namespace tools::TableCompiler {

namespace {

using nlohmann::json;

// A number written with a fraction, even 1.0, is refused. The range is checked in 64 bits before
// narrowing, so 2147483648 is an error and does not wrap to a negative value.
bool ReadCell(const json& cell, int32_t& field) {
    if (!cell.is_number_integer()) return false;
    const auto value = cell.get<int64_t>();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return false;
    field = static_cast<int32_t>(value);
    return true;
}

// Whole numbers are welcome in a float column: 3 is read as 3.0.
bool ReadCell(const json& cell, float& field) {
    if (!cell.is_number()) return false;
    field = cell.get<float>();
    return true;
}

bool ReadCell(const json& cell, game::TableText& field) {
    if (!cell.is_string()) return false;
    field = cell.get<std::string>();
    // The field is already overwritten when the text proves too long; CompileRows then gives up
    // the table, so the value is not used.
    return field.size() <= game::ConfigTableWriter::maxStringBytes;
}

template <class Row>
std::optional<game::LocalBean::Bytes> CompileRows(const json& rows, std::string& error) {
    std::vector<Row> parsed;
    for (size_t i = 0; i < rows.size(); ++i) {
        const json& source = rows[i];
        if (!source.is_object()) {
            error = "row " + std::to_string(i) + " is not an object";
            return std::nullopt;
        }
        Row row;
        std::set<std::string> columns;
        bool ok = true;
        // The visit cannot be broken off, so after a failure `ok` turns the remaining calls into
        // no-ops and the first error survives. A column of a new type needs its own ReadCell
        // overload.
        row.VisitFields([&](std::string_view column, auto& field) {
            if (!ok) return;
            const std::string name(column);
            columns.insert(name);
            const auto cell = source.find(name);
            if (cell == source.end()) {
                error = "row " + std::to_string(i) + " has no column " + name;
                ok = false;
            } else if (!ReadCell(*cell, field)) {
                error =
                    "row " + std::to_string(i) + ", column " + name + ": the value does not fit the column";
                ok = false;
            }
        });
        // Must precede the check for unknown columns: after a failed visit `columns` is
        // incomplete, and valid names would look unknown.
        if (!ok) return std::nullopt;
        for (const auto& [name, cell] : source.items())
            if (!columns.count(name)) {
                error = "row " + std::to_string(i) + " has the unknown column " + name;
                return std::nullopt;
            }
        parsed.push_back(std::move(row));
    }
    auto bytes = game::ConfigTableWriter::WriteTable(parsed);
    if (!bytes) error = "a row does not fit the table format";
    return bytes;
}

}  // namespace

std::optional<Result> Compile(std::string_view source, std::string& error) {
    const json document = json::parse(source, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "the source is not a JSON object";
        return std::nullopt;
    }
    // `contains` comes first because reading an absent key of a const object with [] is not
    // allowed.
    if (document.value("format", std::string()) != kFormat || !document.contains("version") ||
        !document["version"].is_number_integer() || document["version"].get<int>() != kVersion) {
        error = "the source is not a \"config-table\" of version 1";
        return std::nullopt;
    }
    const std::string table = document.value("table", std::string());
    const auto rows = document.find("rows");
    if (rows == document.end() || !rows->is_array()) {
        error = "the source has no \"rows\" list";
        return std::nullopt;
    }
    std::optional<Result> result;
    // Tells a table name that matched nothing from one whose rows failed, as `result` is empty in
    // both cases.
    bool known = false;
#define CONFIG_COMPILE_TABLE(Row, file)                                                              \
    if (table == #Row) {                                                                             \
        known = true;                                                                                \
        if (auto bytes = CompileRows<game::Row>(*rows, error)) result = Result{table, file, *bytes}; \
    }
    // Expands to one comparison per listed table, so a table added to the list is compiled without
    // a change here.
    CONFIG_TABLES(CONFIG_COMPILE_TABLE)
#undef CONFIG_COMPILE_TABLE
    if (!known) error = "the table \"" + table + "\" is not a config table";
    // Row errors do not know their table, so its name is put in front: "row 3 has no column id"
    // becomes "Items: row 3 has no column id" for a table called Items. Rows count from 0.
    if (!result && error.find(table) == std::string::npos) error = table + ": " + error;
    return result;
}

}  // namespace tools::TableCompiler
