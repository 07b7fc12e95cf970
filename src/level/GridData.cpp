/*
 * Reads a sectioned text into header fields and a grid of ints, and writes it out again. The
 * constructor first takes keys up to the data line, then finds the first row to keep, then reads
 * the rows from the bottom up. Save walks the rows in the opposite direction, so a saved text
 * parses back into the same row order. After a parse m_height is the number of rows kept, whatever
 * the header said.
 */
#include "level/GridData.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace game::User::TileMap {

namespace {

using engine::text::Split;

// Turns an empty parse result into an exception that quotes the text, so a bad number never passes
// for 0.
int ParseInt32(std::string_view text) {
    std::optional<int> value = engine::text::ParseInt(text);
    if (!value) throw std::runtime_error("GridData: '" + std::string(text) + "' is not an integer");
    return *value;
}

}  // namespace

GridData::GridData(const std::string& info) {
    std::vector<std::string_view> lines;
    for (std::string_view line : Split(info, '\n'))
        if (!line.empty()) lines.push_back(line);

    enum class Section { None, Header, Tilesets, Layer } section = Section::None;
    // The value lines.size() means that no data line has been found. Setting dataLine also ends
    // the loop, which keeps rows from being read as keys.
    size_t dataLine = lines.size();
    for (size_t i = 0; i < lines.size() && dataLine == lines.size(); ++i) {
        std::string_view line = lines[i];
        if (line.starts_with("[layer]"))
            section = Section::Layer;
        else if (line.starts_with("[tilesets]"))
            section = Section::Tilesets;
        else if (line.starts_with("[header]"))
            section = Section::Header;
        std::vector<std::string_view> parts = Split(line, '=');
        std::string_view key = parts[0];
        // Called only for keys that are recognised, so a section line or an unknown key may lack
        // the '='.
        auto value = [&]() -> std::string_view {
            if (parts.size() < 2)
                throw std::runtime_error("GridData: '" + std::string(line) + "' has no '='");
            return parts[1];
        };
        switch (section) {
            case Section::Header:
                if (key == "width")
                    m_width = ParseInt32(value());
                else if (key == "height")
                    m_height = ParseInt32(value());
                else if (key == "tilewidth")
                    m_tilewidth = ParseInt32(value());
                else if (key == "tileheight")
                    m_tileheight = ParseInt32(value());
                else if (key == "orientation")
                    m_orientation = std::string(value());
                break;
            case Section::Tilesets:
                if (key == "tileset") m_tileset = std::string(value());
                break;
            case Section::Layer:
                if (key == "type")
                    m_type = std::string(value());
                else if (key == "data")
                    dataLine = i;
                break;
            case Section::None:
                break;
        }
    }
    // Without a data line there is no grid, whatever rows the header names.
    if (dataLine == lines.size()) {
        m_data.clear();
        m_height = 0;
        return;
    }

    // Leading all-zero rows at the top of the map are not kept, unless every
    // row is all zero.
    size_t first = dataLine + 1;
    // Looks for the first line with a field other than "0" within the width. With width 2 and the
    // lines "0,0", "0,3", "0,0", the first is dropped and the other two stay, as only leading rows
    // are trimmed. If no such line exists, first keeps its starting value and all rows remain.
    for (size_t i = dataLine + 1; i < lines.size(); ++i) {
        std::vector<std::string_view> fields = Split(lines[i], ',');
        bool allZero = true;
        for (int c = 0; c < m_width && c < static_cast<int>(fields.size()); ++c)
            if (fields[static_cast<size_t>(c)] != "0") allZero = false;
        if (!allZero) {
            first = i;
            break;
        }
    }
    if (m_width < 0) throw std::runtime_error("GridData: the width is negative");
    // Each line is checked before its row is made, so a width no line has
    // never sizes a row.
    size_t rows = lines.size() > first ? lines.size() - first : 0;
    m_data.clear();
    m_data.reserve(rows);
    for (size_t r = 0; r < rows; ++r) {
        std::string_view line = lines[lines.size() - 1 - r];
        std::vector<std::string_view> fields = Split(line, ',');
        // Extra fields are accepted and ignored, which lets a row end in a comma, as the ones from
        // Save do.
        if (static_cast<int>(fields.size()) < m_width) {
            engine::Log::Info("数据错误! = " + std::string(line));
            throw std::runtime_error("GridData: a data line has fewer fields than the width");
        }
        std::vector<int>& row = m_data.emplace_back(static_cast<size_t>(m_width), 0);
        for (int c = 0; c < m_width; ++c)
            row[static_cast<size_t>(c)] = ParseInt32(fields[static_cast<size_t>(c)]);
    }
    m_height = static_cast<int>(rows);
}

void GridData::Save(std::string& info) const {
    info.clear();
    auto line = [&](std::string_view text) {
        info += text;
        info += '\n';
    };
    line("[header]");
    line("width=" + std::to_string(m_width));
    line("height=" + std::to_string(m_height));
    line("tilewidth=" + std::to_string(m_tilewidth));
    line("tileheight=" + std::to_string(m_tileheight));
    line("orientation=" + m_orientation);
    line("[tilesets]");
    line("tileset=" + m_tileset);
    line("[layer]");
    line("type=" + m_type);
    // Has to stay the last key written, because the constructor stops looking for keys here.
    line("data=");
    // Only the rows and cells the grid holds are written.
    const int rows = std::min(m_height, static_cast<int>(m_data.size()));
    for (int r = rows - 1; r >= 0; --r) {
        const std::vector<int>& cells = m_data[static_cast<size_t>(r)];
        std::string row;
        for (int c = 0; c < m_width && c < static_cast<int>(cells.size()); ++c)
            row += std::to_string(cells[static_cast<size_t>(c)]) + ",";
        line(row);
    }
}

void GridData::Combine(const GridData& gridData) {
    // A grid without data counts as 0 x 0.
    int width = std::max(m_data.empty() ? 0 : m_width, gridData.m_data.empty() ? 0 : gridData.m_width);
    // Collected apart from m_data, so a grid can be combined with itself: both sets of rows are
    // read before the old ones are replaced.
    std::vector<std::vector<int>> combined;
    auto append = [&](const GridData& grid) {
        for (const std::vector<int>& row : grid.m_data) {
            // Short rows are filled with 0 on the right. Widths 3 and 5 give rows of 5 cells;
            // heights 10 and 4 give 14 rows, with this grid's own at 0 to 9.
            std::vector<int> padded(static_cast<size_t>(width), 0);
            for (size_t c = 0; c < row.size() && c < padded.size(); ++c) padded[c] = row[c];
            combined.push_back(std::move(padded));
        }
    };
    append(*this);
    append(gridData);
    m_data = std::move(combined);
    // Only the size is updated; the tile sizes, orientation, tileset and type remain this grid's.
    m_width = width;
    m_height = static_cast<int>(m_data.size());
}

void GridData::Copy(const GridData* gridData) {
    // A null pointer leaves this grid as it was.
    if (gridData) *this = *gridData;
}

std::string GridData::ToString() const {
    if (m_data.empty()) return "data = null";
    std::string text = "width=" + std::to_string(m_width) + ",height=" + std::to_string(m_height) + "\n";
    // Row 0 comes first here, so the text is upside down compared with what Save writes.
    for (const std::vector<int>& row : m_data) {
        for (int value : row) text += std::to_string(value) + ",";
        text += "\n";
    }
    return text;
}

}  // namespace game::User::TileMap
