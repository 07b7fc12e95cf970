#pragma once
// The readable source of a world's layouts, and its checks. A source holds
// the world's playable track (the Level layout) and its closing stretch (the
// End layout), each as segments in play order, each segment drawn as the
// player sees it: five characters a row, the far end on top. Example:
//
//   // A comment line (also after a row).
//   world 1
//   tile # Ground          // what a character stands for, by tile-value name
//   tile . Empty
//   tile J Jump
//
//   [level]
//   segment opening
//   #####
//   #####  checkpoint      // a checkpoint wall stands on this row
//   ##J##
//
//   [end]
//   segment run-out
//   #####
//
// The segment markers and weight stamps of the layout format are never
// written by hand: the writer marks each segment's entry row itself.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools::layout {

inline constexpr int kRowWidth = 5;

struct Row {
    std::array<int, kRowWidth> values{};  // tile values, left to right
    bool checkpoint = false;
    int line = 0;  // in the source
};

struct Segment {
    std::string name;
    std::vector<Row> rows;  // as drawn: the far end first
    int line = 0;
};

struct Layout {
    int world = 0;
    std::vector<Segment> level;  // in play order
    std::vector<Segment> end;
};

// A row of a layout in play order, with its place.
struct PlayedRow {
    const Row* row;
    const Segment* segment;
    int number;  // rows before it in its layout
};

// The rows of segments in play order: the first segment's bottom row first.
std::vector<PlayedRow> InPlayOrder(const std::vector<Segment>& segments);

// The segment-marker form of a tile value (the value an entry row carries in
// the file so that the reader opens a segment after it), or none.
std::optional<int> SegmentMarkerOf(int value);

// Reads a source. Every problem found is added to `errors` as
// "<source>:<line>: <problem>"; none when there is any.
std::optional<Layout> ReadLayout(std::string_view text, std::string_view sourceName,
                                 std::vector<std::string>& errors);

// Everything a run could not survive or the game would read otherwise than
// drawn: a Level layout whose length is not the world's goal length, a
// segment whose entry row cannot carry a segment marker, a far end that the
// reader would drop, a gap of four empty rows or one that no jump clears, an
// End segment without its final jump, and a checkpoint whose row is not
// whole ground or whose neighbourhood holds anything but ground and gems;
// and a layout that no line of the ball's runs through, from the middle of
// its first row past every obstacle and hole to the end stretch's last row.
// `goalLength` is the world's length from the design data.
std::vector<std::string> CheckLayout(const Layout& layout, int goalLength, std::string_view sourceName);

}  // namespace tools::layout
