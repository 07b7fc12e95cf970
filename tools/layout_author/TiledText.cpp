/*
 * Turns parsed layout segments into the text the game reads and into a short report for designers.
 * The two run in opposite directions: the export goes from the last segment's far end down to the
 * first segment's entry row, while the report numbers rows in play order through InPlayOrder.
 */
#include "TiledText.h"

#include <map>

#include "level/TileVal.h"
#include "level_builder/TileValTable.h"
#include "numeric/EnumUtils.h"

namespace tools::layout {

namespace {

using game::TileVal;

std::string NameOf(int value) {
    return game::EnumUtils::ToString(static_cast<TileVal>(value), false);
}

}  // namespace

std::string TiledText(const std::vector<Segment>& segments, std::string_view layerType) {
    int height = 0;
    for (const Segment& segment : segments) height += static_cast<int>(segment.rows.size());
    std::string text = "[header]\nwidth=" + std::to_string(kRowWidth) + "\nheight=" + std::to_string(height) +
                       "\ntilewidth=1\ntileheight=1\norientation=orthogonal\n\n[tilesets]\n\n[layer]\ntype=" +
                       std::string(layerType) + "\ndata=\n";
    // The file's top is the far end of the track: the last segment first.
    for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment) {
        for (size_t r = 0; r < segment->rows.size(); ++r) {
            // A copy, so the marker goes into the text alone and the source rows stay as drawn.
            auto values = segment->rows[r].values;
            // The last row drawn is the entry row. The first cell from the left with a marker form
            // takes it and the search stops; if no cell has one, the row is written unmarked.
            if (r + 1 == segment->rows.size())
                for (int& value : values)
                    if (auto marker = SegmentMarkerOf(value)) {
                        value = *marker;
                        break;
                    }
            for (int value : values) text += std::to_string(value) + ",";
            text += "\n";
        }
    }
    return text;
}

std::string Summary(const Layout& layout) {
    std::string text = "world " + std::to_string(layout.world) + "\n";
    std::map<std::string, int> counts;
    for (const auto& [title, segments] : {std::pair{"level", &layout.level}, std::pair{"end", &layout.end}}) {
        const auto rows = InPlayOrder(*segments);
        text += std::string(title) + ": " + std::to_string(rows.size()) + " rows in " +
                std::to_string(segments->size()) + " segments\n";
        const Segment* current = nullptr;
        for (const PlayedRow& row : rows) {
            // A segment's rows come together, so a new pointer means a new segment: one of 3 rows
            // starting at row 4 prints as rows 4-6.
            if (row.segment != current) {
                current = row.segment;
                text += "  rows " + std::to_string(row.number) + "-" +
                        std::to_string(row.number + static_cast<int>(current->rows.size()) - 1) + ": " +
                        current->name + "\n";
            }
            if (row.row->checkpoint) text += "  checkpoint on row " + std::to_string(row.number) + "\n";
            // Counts run over both layouts together and print in name order.
            for (int value : row.row->values)
                if (value != static_cast<int>(TileVal::Empty)) ++counts[NameOf(value)];
        }
    }
    text += "tiles:";
    for (const auto& [name, count] : counts) text += " " + name + " " + std::to_string(count);
    return text + "\n";
}

}  // namespace tools::layout
