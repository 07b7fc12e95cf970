#pragma once
// One layer of a Tiled plain-text map as an int grid with the map's header
// values, written back in the same text form. Row 0 of the grid is the
// map's LAST data line (the first row in play).
//
// Only texts of one layer parse: every line after the "data" line is a row.
// Parse failures throw std::runtime_error (a short data line, a value or
// header number that is no int, a header line without "=").

#include <string>
#include <vector>

namespace game::User::TileMap {

class GridData {
public:
    GridData() = default;
    explicit GridData(const std::string& info);

    void Save(std::string& info) const;
    // The other grid's rows go above this grid's.
    void Combine(const GridData& gridData);
    void Copy(const GridData* gridData);
    std::string ToString() const;
    bool IsInGrid(int x, int y) const { return x >= 0 && x < m_height && y >= 0 && y < m_width; }

    int m_width = 0;
    int m_height = 0;
    int m_tilewidth = 0;
    int m_tileheight = 0;
    std::string m_orientation;
    std::string m_tileset;
    std::string m_type;
    // [rows][columns]; empty when there is no grid.
    std::vector<std::vector<int>> m_data;
};

}  // namespace game::User::TileMap
