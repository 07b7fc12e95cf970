// The layout reader: one file's text into buckets, each bucket into
// segments of rows five wide, with the control values (segment markers and
// weight stamps) taken out of the grid.

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "level/LevelDesigner.h"
#include "level/LevelLoader.h"
#include "level/TileVal.h"
#include "numeric/ParseUtils.h"
#include "state/GameManagerShared.h"

namespace game {

namespace {

using engine::text::Split;
using engine::text::SplitInto;

// Refills a string the caller keeps, so that one buffer serves many lines. Splitting at '\n'
// leaves a '\r' on lines that end in both, and with it neither the "[header]" comparison nor the
// empty-line test would match.
void AssignWithoutCR(std::string& text, std::string_view line) {
    if (line.find('\r') == std::string_view::npos) {
        text.assign(line);
        return;
    }
    text.clear();
    for (char c : line)
        if (c != '\r') text += c;
}

// The same in a new string, for the few lines looked at outside the main loop.
std::string WithoutCR(std::string_view line) {
    std::string text;
    AssignWithoutCR(text, line);
    return text;
}

std::string Str(int value) {
    return std::to_string(value);
}

// What a control value does to the reader.
enum StampKind { Plus, Allow, Restrict };

}  // namespace

// Opens a zero-filled row at the end of Tiles, so rows keep the order of the file. It must come
// before the row's first NewTile.
void LevelLoader::Segment::NewRow(int /*lineWidth*/) {
    Tiles.push_back(Row{});
    ++CurrentRow;
    CurrentTile = 0;
}

void LevelLoader::Segment::NewTile(int tileCode) {
    // The position is not checked here: a row takes five calls, which RecordRow sees to.
    Tiles[static_cast<size_t>(CurrentRow)][static_cast<size_t>(CurrentTile)] = tileCode;
    ++CurrentTile;
    if (tileCode != 0) IsEmpty = false;
}

// Sets the list and the flag together, because CalculateWeights reads the list wherever the flag
// is set.
void LevelLoader::Segment::SetWeightsTo(std::vector<int> frequencies) {
    Frequencies = std::move(frequencies);
    IsWeighted = true;
}

// Sums the weights up for a log: 94 weights of 1 give "1", while differing ones are listed in
// full, as in "1, 2, 1".
std::string LevelLoader::Segment::WeightsString() const {
    if (!IsWeighted || !Frequencies) return "none";
    const std::vector<int>& weights = *Frequencies;
    bool allEqual = true;
    for (int weight : weights) allEqual = allEqual && weight == weights[0];
    if (allEqual && weights[0] == 0)
        return "ERROR - stamped with frequencies that were all equal to zero.  Check logic, as this is "
               "either "
               "redundant or erroneous";
    if (allEqual) return Str(weights[0]);
    std::string text;
    for (size_t i = 0; i < weights.size(); ++i) text += (i ? ", " : "") + Str(weights[i]);
    return text;
}

// The two flags decide how the bucket serves segments later: a Level walks a cursor, an End gives
// its first segment, and other types draw by weight.
LevelLoader::SegmentBucket::SegmentBucket(SegmentType type_, int difficulty)
    : ID(type_, difficulty), IsLevel(type_ == SegmentType::Level), IsEnd(type_ == SegmentType::End) {}

std::string LevelLoader::SegmentBucket::ToString() const {
    return "Bucket " + Str(ID.Difficulty) + " (containing boards " + Str(SegmentsTotal) + ")";
}

void LevelLoader::SegmentBucket::Reset() {
    // An End bucket keeps no choice state, so there is nothing to rewind for it.
    if (IsLevel) {
        segmentIndex.Reset();
    } else if (!IsEnd) {
        for (auto& choices : segmentChoices) choices.ClearPrevious();
    }
}

int LevelLoader::SegmentBucket::TotalRows() const {
    int rows = 0;
    for (const Segment& segment : Segments) rows += segment.Length();
    return rows;
}

// Reads line by line as a state machine that moves on at fixed markers. The first bucket is read
// from the top of the file through header and tilesets. Later ones begin at the line the previous
// call returned and go straight to looking for "[layer]". The bucket's rows end at the first empty
// line after a recorded row.
std::optional<int> LevelLoader::SegmentBucket::Load(const std::vector<std::string_view>& fileLines,
                                                    std::optional<int> startAtLineNum) {
    // Tells in the error text how far reading came: 2 is the layer's settings, 3 the lines before
    // the first kept row, 4 the rows, 5 the search for the next bucket and 6 the closing.
    int step = 0;
    std::optional<int> nextStart;
    std::optional<int> endMark;
    try {
        FileSection section = FileSection::Start;
        size_t i = 0;
        if (startAtLineNum) {
            // A later bucket never meets the "[tilesets]" line that opens the first one, so it is
            // opened here.
            StartBucket();
            section = FileSection::TileSet;
            i = static_cast<size_t>(*startAtLineNum);
        }
        step = 1;
        // One line text and one list of parts for the whole bucket.
        std::string line;
        std::vector<std::string_view> parts;
        // A break inside the switch leaves only the switch; the test of endMark is what ends the
        // loop.
        for (; i < fileLines.size() && !endMark; ++i) {
            AssignWithoutCR(line, fileLines[i]);
            switch (section) {
                case FileSection::Start:
                    if (line == "[header]") section = FileSection::Header;
                    break;
                case FileSection::Header:
                    if (line == "[tilesets]") {
                        StartBucket();
                        section = FileSection::TileSet;
                    }
                    break;
                case FileSection::TileSet:
                    if (line == "[layer]") section = FileSection::TilesStart;
                    break;
                case FileSection::TilesStart: {
                    step = 2;
                    // The parts are views into the line, so they are good only until the next line
                    // is assigned.
                    SplitInto(line, '=', parts);
                    if (parts[0] == "type") {
                        if (parts.size() < 2) throw std::runtime_error("the type line has no '='");
                        // Copied into a string, since the view would not outlive this line.
                        type = std::string(parts[1]);
                    } else if (parts[0] == "data") {
                        section = FileSection::TilesBlank;
                    }
                    break;
                }
                case FileSection::TilesBlank: {
                    step = 3;
                    // Unlike in the Tiles section, an empty line here does not end the bucket, as
                    // no row has been kept yet.
                    if (line.empty()) break;
                    SplitInto(line, ',', parts);
                    // Lines without a comma are skipped. A layer of nothing but zeros therefore
                    // forms no bucket: the search runs on over the next layer's heading and
                    // settings to its first non-zero row.
                    if (parts.size() == 1) break;
                    // Fewer than five values end the read with an error; values after the fifth
                    // are ignored.
                    if (parts.size() < RowWidth)
                        throw std::runtime_error("line " + Str(static_cast<int>(i) + 1) + " holds " +
                                                 Str(static_cast<int>(parts.size())) + " values, not 5");
                    // Leading all-zero rows of a layer never reach the bucket;
                    // the first line with a non-zero value is kept.
                    bool kept = false;
                    // Goes through all five values even after a non-zero one, so that each bad
                    // value is logged.
                    for (int k = 0; k < RowWidth; ++k) {
                        int value = -1;
                        std::string_view part = parts[static_cast<size_t>(k)];
                        if (!CanParseToTile(part, value)) {
                            engine::Log::Error("LVLD: ERROR: problem reading buckets " + ID.ToString() +
                                               "'s textFile: level line number " +
                                               Str(static_cast<int>(i) + 1) + ", tile " + Str(k + 1) +
                                               " (Tiled Index '" + Str(k) + ", " + Str(static_cast<int>(i)) +
                                               "') couldn't be converted to an integer(its value is '" +
                                               engine::Log::Excerpt(part, 40) + "')");
                            // From here on NewLine and NewTile record nothing, so the bucket ends
                            // without rows and EndBucket drops it. Reading still goes on to the
                            // empty line, so the next bucket is found.
                            IsAborted = true;
                        } else if (value != 0) {
                            kept = true;
                        }
                    }
                    if (kept) {
                        // The line that ends the search is itself the first row, so it is recorded
                        // before the section changes.
                        RecordRow(parts);
                        section = FileSection::Tiles;
                    }
                    break;
                }
                case FileSection::Tiles: {
                    step = 4;
                    if (line.empty()) {
                        // Keeps the index of the empty line, from which the search for the next
                        // bucket starts.
                        endMark = static_cast<int>(i);
                        break;
                    }
                    SplitInto(line, ',', parts);
                    if (parts.size() == 1) break;
                    if (parts.size() < RowWidth)
                        throw std::runtime_error("line " + Str(static_cast<int>(i) + 1) + " holds " +
                                                 Str(static_cast<int>(parts.size())) + " values, not 5");
                    RecordRow(parts);
                    break;
                }
            }
        }
        step = 5;
        // Set before EndBucket, which takes it back for a bucket without rows.
        IsLoaded = true;
        if (endMark) {
            // Skips any further empty lines: with the end at index 40, an empty line at 41 and
            // text at 42, the next bucket starts at 42. Empty lines at the end of the file give
            // none, so they start no bucket.
            for (size_t j = static_cast<size_t>(*endMark) + 1; j < fileLines.size(); ++j) {
                if (!WithoutCR(fileLines[j]).empty()) {
                    nextStart = static_cast<int>(j);
                    break;
                }
            }
        }
        step = 6;
        EndBucket();
        return nextStart;
    } catch (const std::exception& error) {
        // Adds the reader's position to the error and throws again; BucketGroup::Load then adds
        // the difficulty.
        throw std::runtime_error("===>LevelLoader.?Load==>" + Str(step) +
                                 "==>ifNextHasVal:" + (nextStart ? "True" : "False") +
                                 "==>debugNextValue:" + Str(nextStart.value_or(-1)) +
                                 "==>ifLastHasVal:" + (endMark ? "True" : "False") +
                                 "==>debugLastValue:" + Str(endMark.value_or(-1)) + "==>" + error.what());
    }
}

// Text that is not an integer gives false without a log line, because both callers log it with its
// position.
bool LevelLoader::SegmentBucket::CanParseToTile(std::string_view text, int& value) {
    value = -1;
    if (!ParseUtils::CanParseToInt(text, true, value)) return false;
    if (IsTileVal(value)) return true;
    engine::Log::Error("LVLD: ERROR: Bucket " + ID.ToString() + ", segment " + Str(segmentNum) +
                       " contains an INVALID tile value of " + Str(value));
    return false;
}

// Leaves one open segment without rows, so that Segments.back() exists when the first row arrives.
void LevelLoader::SegmentBucket::StartBucket() {
    Segments.clear();
    // The -1 tells NewSegment that there is no earlier segment to close.
    segmentNum = -1;
    lineNum = -1;
    tileNum = -1;
    SegmentsTotal = 0;
    NewSegment();
}

void LevelLoader::SegmentBucket::NewSegment() {
    // Closing comes first, because it works on the last segment in the list and on the number and
    // stamp flags that are changed below.
    if (segmentNum != -1) FinalizeLastSegment();
    Segments.emplace_back();
    ++segmentNum;
    ++SegmentsTotal;
    nextSegment = false;
    segmentWeighted = false;
    segmentRestricted = false;
    lineIsEmpty = false;
    gapLength = 0;
}

// Expects at least five parts; Load checks the count before it calls.
void LevelLoader::SegmentBucket::RecordRow(const std::vector<std::string_view>& parts) {
    NewLine();
    for (int k = 0; k < RowWidth; ++k) NewTile(parts[static_cast<size_t>(k)]);
}

// A new segment resets the empty-row flag after it was set, so the first
// row of a segment never counts towards a gap.
void LevelLoader::SegmentBucket::NewLine() {
    // The flag still describes the previous row here, so an empty row is counted when the next one
    // begins. Four empty rows in a row are reported as the fifth starts, and only once, since the
    // count must equal 4.
    if (lineIsEmpty) {
        ++gapLength;
        if (gapLength == 4) DebugImpossibleSegment("contained a gap of 4 or more tiles", "");
    }
    // A row counts as empty until NewTile stores something other than 0 in it.
    lineIsEmpty = true;
    if (IsAborted) return;
    // A start marker takes effect one row later: the row that holds it is still the last of its
    // segment in the file, which is where play enters it. Acting on the marker at once would split
    // that row between two segments.
    if (nextSegment) NewSegment();
    ++lineNum;
    Segments.back().NewRow(RowWidth);
    tileNum = -1;
}

void LevelLoader::SegmentBucket::NewTile(std::string_view tileText) {
    if (IsAborted) return;
    ++tileNum;
    int value = -1;
    if (!CanParseToTile(tileText, value)) {
        engine::Log::Error("LevelLoader: ERROR: problem reading buckets " + ID.ToString() +
                           "'s textFile: level line number " + Str(lineNum + 1) + ", tile " +
                           Str(tileNum + 1) + " (Tiled Index '" + Str(tileNum) + ", " + Str(lineNum) +
                           "') couldn't be converted to an integer(its value is '" +
                           engine::Log::Excerpt(tileText, 40) + "')");
        // The rows recorded so far stay, and the remaining tiles of this row keep the 0 they were
        // created with.
        IsAborted = true;
        return;
    }
    int stored = ApplyControlValue(value);
    // Judged by the stored value, not the one in the file: a row that holds only stamps still
    // counts as empty towards a gap.
    if (lineIsEmpty && stored != 0) {
        lineIsEmpty = false;
        gapLength = 0;
    }
    Segments.back().NewTile(stored);
}

// Gives back the tile to store for a value from the file. Start markers also ask for a new segment
// and stamps change the open segment's weights; a plain tile value comes back unchanged.
int LevelLoader::SegmentBucket::ApplyControlValue(int value) {
    switch (static_cast<TileVal>(value)) {
        case TileVal::StartEmpty:
            nextSegment = true;
            return static_cast<int>(TileVal::Empty);
        case TileVal::StartGround:
            nextSegment = true;
            return static_cast<int>(TileVal::Ground);
        case TileVal::StartFragile:
            nextSegment = true;
            return static_cast<int>(TileVal::GroundFragile0);
        case TileVal::StartJump:
            nextSegment = true;
            return static_cast<int>(TileVal::Jump);
        case TileVal::StartSecondGroundTile:
            nextSegment = true;
            return static_cast<int>(TileVal::SecondGroundTile);
        // End markers only turn into the tile they stand on; it is the start markers that split
        // segments.
        case TileVal::EndEmpty:
            return static_cast<int>(TileVal::Empty);
        case TileVal::EndGround:
            return static_cast<int>(TileVal::Ground);
        case TileVal::EndFragile:
            return static_cast<int>(TileVal::GroundFragile0);
        case TileVal::EndJump:
            return static_cast<int>(TileVal::Jump);
        // Stamps are handled below, where a world's slot is its distance from the Endless value of
        // the same kind: StampPlus3 gives slot 3. This holds only while the enum keeps the five
        // world stamps in sequence right after their Endless one.
        default:
            break;
    }
    // Stamps name world slot 94 (the "Endless" ones) or worlds 1 to 5.
    if (value == static_cast<int>(TileVal::StampPlusEndless))
        ApplyStamp(WorldSlots, Plus);
    else if (value >= static_cast<int>(TileVal::StampPlus1) && value <= static_cast<int>(TileVal::StampPlus5))
        ApplyStamp(value - static_cast<int>(TileVal::StampPlusEndless), Plus);
    else if (value == static_cast<int>(TileVal::StampEndless))
        ApplyStamp(WorldSlots, Allow);
    else if (value >= static_cast<int>(TileVal::Stamp1) && value <= static_cast<int>(TileVal::Stamp5))
        ApplyStamp(value - static_cast<int>(TileVal::StampEndless), Allow);
    else if (value == static_cast<int>(TileVal::StampNotEndless))
        ApplyStamp(WorldSlots, Restrict);
    else if (value >= static_cast<int>(TileVal::StampNot1) && value <= static_cast<int>(TileVal::StampNot5))
        ApplyStamp(value - static_cast<int>(TileVal::StampNotEndless), Restrict);
    else
        return value;
    // Reached by stamps alone; their cell becomes empty in the grid.
    return static_cast<int>(TileVal::Empty);
}

// Slots count from 1, so slot 94 is entry 93. The weights belong to the segment being read and are
// handed to it when it is closed.
void LevelLoader::SegmentBucket::ApplyStamp(int slot, int kind) {
    if (!segmentWeighted) {
        // The first stamp of a segment starts every slot at weight 1; segments without a stamp
        // never get a list.
        segmentWeights.assign(WorldSlots, 1);
        segmentWeighted = true;
    }
    int& entry = segmentWeights[static_cast<size_t>(slot - 1)];
    switch (kind) {
        case Plus:
            // Two plus stamps for one slot raise its weight from 1 to 3. A slot already shut out
            // with 0 stays at 0.
            if (entry != 0) ++entry;
            break;
        case Allow:
            ++entry;
            // The first allow keeps only its slot; later ones keep the slots
            // allowed before.
            for (int i = 0; i < WorldSlots; ++i) {
                if (i == slot - 1) continue;
                int& other = segmentWeights[static_cast<size_t>(i)];
                if (!segmentRestricted || other == 1) other = 0;
            }
            segmentRestricted = true;
            break;
        case Restrict:
            entry = 0;
            segmentRestricted = true;
            break;
    }
}

void LevelLoader::SegmentBucket::EndBucket() {
    // A bucket that recorded no row has nothing to close: it stays in its
    // difficulty's place but serves no segment.
    if (Segments.empty() || Segments.back().Tiles.empty()) {
        engine::Log::Error("LVLD: ERROR: Bucket " + ID.ToString() + " recorded no rows and is dropped");
        Segments.clear();
        // BucketGroup::Load puts this 0 in its result and uses it to notice a layout without a
        // single segment.
        SegmentsTotal = 0;
        IsLoaded = false;
        return;
    }
    CalculateWeights();
    FinalizeLastSegment();
    if (IsLevel) SetUpLevelCursor();
}

// Only buckets that are neither Level nor End choose by these weights, and
// nothing else reads them: a Level or End bucket makes none (a level start
// would otherwise build 94 lists per bucket for nothing). They are made
// before the last segment is closed, so that segment counts weight 1 in
// every slot.
void LevelLoader::SegmentBucket::CalculateWeights() {
    // Cleared before the type check, so a Level or End bucket ends up with an empty list.
    segmentChoices.clear();
    if (IsLevel || IsEnd) return;
    segmentChoices.reserve(WorldSlots);
    for (int i = 0; i < WorldSlots; ++i) segmentChoices.emplace_back(SegmentsTotal, 1);
    for (int s = 0; s < SegmentsTotal; ++s) {
        const Segment& segment = Segments[static_cast<size_t>(s)];
        for (int i = 0; i < WorldSlots; ++i) {
            // List i belongs to slot i + 1 and thus to world index i. A segment whose stamps gave
            // slot 2 a weight of 3 enters list 1 with 3, while an unstamped segment enters every
            // list with 1.
            int weight = segment.IsWeighted ? (*segment.Frequencies)[static_cast<size_t>(i)] : 1;
            segmentChoices[static_cast<size_t>(i)].Add(s, weight);
        }
    }
}

// Checks the segment that has just ended and gives it its weights. The checks only log; they
// neither reject nor change a segment.
void LevelLoader::SegmentBucket::FinalizeLastSegment() {
    Segment& segment = Segments.back();
    segment.FinalizeSegment();
    if (segment.IsEmpty)
        Debuger::Log("LVLD: ERROR: Found empty segment in Bucket " + ID.ToString() + ", segment " +
                     Str(segmentNum));
    // Row 0 is the far end, so Tiles[3] is the fourth row from the end. The check concerns
    // segments whose top row is all zeros: they need a jump tile in that fourth row. Shorter
    // segments are not checked.
    if (segment.Length() >= 4) {
        const Row& fourth = segment.Tiles[3];
        bool hasJump = false;
        for (int value : fourth)
            hasJump = hasJump || value == static_cast<int>(TileVal::Jump) ||
                      value == static_cast<int>(TileVal::PickupJump);
        bool topEmpty = true;
        for (int value : segment.Tiles[0]) topEmpty = topEmpty && value == 0;
        if (!hasJump && topEmpty) {
            std::string tiles;
            for (size_t c = 0; c < fourth.size(); ++c) tiles += (c ? ", " : "") + Str(fourth[c]);
            DebugImpossibleSegment("did not have a final jump tile in the 4th row from the end",
                                   "4th row tiles: " + tiles);
        }
    }
    // Passes a copy, so the member can be filled anew for the next segment.
    if (segmentWeighted) segment.SetWeightsTo(segmentWeights);
}

void LevelLoader::SegmentBucket::DebugImpossibleSegment(std::string_view impossibleReason,
                                                        std::string_view extraLine) {
    // Level buckets are exempt, so the gap and jump checks speak up only for the other types.
    if (IsLevel) return;
    std::string extra = extraLine.empty() ? "" : "\n  " + std::string(extraLine);
    Debuger::LogError("LVLD: ERROR: Bucket " + ID.ToString() + Str(segmentNum) +
                      " is impossible: " + std::string(impossibleReason) + extra);
}

// A small level starts inside the world's layout: its first row counted
// from 1 is found by walking the segments from the bottom of the file (the
// first in play). The cursor descends before each take, so it starts one
// above the segment found.
void LevelLoader::SegmentBucket::SetUpLevelCursor() {
    // Without a small level, -1, the start row is cleared, so that one left by an earlier small
    // level does not shift this level.
    if (shared::GameManager::WorldSmallNum == -1)
        shared::GameManager::DebugStart.reset();
    else
        shared::GameManager::DebugStart = 1 + LevelDesigner::SmallLevelStartRow();
    int start = 0;
    if (shared::GameManager::DebugStart) {
        int v = *shared::GameManager::DebugStart;
        bool found = false;
        // With segments of 10, 20 and 15 rows in file order and a start row of 18, the last
        // segment is passed, leaving 3. The middle one holds that row, so StartOffset becomes 3
        // and the cursor starts at 2, to descend to index 1 on the first take.
        for (int index = SegmentsTotal - 1; index >= 0; --index) {
            int rows = Segments[static_cast<size_t>(index)].Length();
            if (rows >= v) {
                StartOffset = v;
                start = index + 1;
                found = true;
                break;
            }
            v -= rows;
        }
        if (!found) {
            Debuger::Log("Debug value not dound, subbing in 0 as starting position for given values");
            // A start row beyond the layout falls back to the cursor of an ordinary level, and
            // StartOffset keeps its initial 0.
            start = 0;
        }
    }
    segmentIndex = MathUtils::Index(SegmentsTotal, start);
}

// Each call on a Level bucket uses up one segment, so it should be called once for each segment
// that is built.
std::optional<int> LevelLoader::SegmentBucket::ChooseSegment() {
    if (!IsLoaded || SegmentsTotal == 0) {
        Debuger::LogError("LVLD: ERROR: Attempt to ChooseSegment() of Bucket " + ID.ToString() +
                          ", which has not yet been loaded!");
        return std::nullopt;
    }
    // The debug number overrides every type, is not checked against the bucket and leaves the
    // cursor where it is. ChosenSegment does the range check.
    if (shared::GameManager::DebugSegmentNum) return *shared::GameManager::DebugSegmentNum;
    if (IsLevel) {
        // Moves before reading, which is why SetUpLevelCursor places the start one above the
        // wanted segment.
        segmentIndex.Descend();
        return segmentIndex.Value();
    }
    if (IsEnd) return 0;
    size_t slot = static_cast<size_t>(shared::GameManager::WorldIndex());
    // The lists cover 94 world slots; a world index beyond them is logged and gets the first
    // segment.
    if (slot >= segmentChoices.size()) {
        Debuger::LogError("LVLD: ERROR: Bucket " + ID.ToString() + " has no weights for world " +
                          Str(shared::GameManager::WorldNum()));
        return 0;
    }
    return segmentChoices[slot].GetRandomNext();
}

// Goes from the last segment to the first and from each segment's bottom row up. With segments of
// 3 and 4 rows in file order, 5 rows empty all of the second and the bottom row of the first. Rows
// are zeroed, not removed, so lengths and the cursor stay right.
void LevelLoader::SegmentBucket::EmptyRowsInPlayOrder(int rows) {
    for (int s = SegmentsTotal - 1; s >= 0 && rows > 0; --s) {
        Segment& segment = Segments[static_cast<size_t>(s)];
        for (int r = segment.Length() - 1; r >= 0 && rows > 0; --r, --rows)
            segment.Tiles[static_cast<size_t>(r)].fill(0);
    }
}

// Splits the text once and reads bucket after bucket from it, each one's place in the list being
// its difficulty.
std::array<int, LevelLoader::MaxBuckets> LevelLoader::BucketGroup::Load() {
    std::array<int, MaxBuckets> result{};
    // A Start group leaves here with Loaded still false, as only a finished parse sets it.
    if (Type == SegmentType::Start) return result;
    // Dropped first, so that a parse ending in an exception leaves the group not loaded.
    Loaded = false;
    int step = 0;
    int d = 0;
    try {
        // The lines are views into BucketFile, so that string must not change while buckets are
        // being read.
        std::vector<std::string_view> lines = Split(BucketFile, '\n');
        segmentBuckets.clear();
        std::optional<int> next;
        step = 1;
        for (d = 0;; ++d) {
            // Reached only when 95 buckets are read and the text still goes on. The buckets read
            // so far are kept and the rest is ignored.
            if (d >= MaxBuckets) {
                engine::Log::Error(
                    "LVLD: ERROR: Encountered difficulty level " + Str(d) + " (" +
                    shared::GameManager::IntToChar(d) + ") segments in " +
                    std::string(SegmentTypeName(Type)) +
                    "'s SegmentBucket TextFile, which is above the maximum difficulty level specified "
                    "in LevelDesigner of " +
                    Str(LevelDesigner::MaxDifficulty) + " (" + LevelDesigner::MaxDifficultyAsChar() + ")");
                break;
            }
            step = 2;
            auto bucket = std::make_unique<SegmentBucket>(Type, d);
            // The line returned by one bucket is where the next begins; the first call passes none
            // and so starts at the top.
            next = bucket->Load(lines, next);
            result[static_cast<size_t>(d)] = bucket->SegmentsTotal;
            segmentBuckets.push_back(std::move(bucket));
            if (!next) {
                // Makes d the number of buckets, as it already is when the loop ends at the limit.
                ++d;
                break;
            }
        }
        step = 3;
        // A text without a single segment (no layer, no rows, or no layout
        // at all) leaves the group not loaded, so the level does not start.
        bool anySegment = false;
        for (const auto& bucket : segmentBuckets) anySegment = anySegment || bucket->SegmentsTotal > 0;
        if (!anySegment) throw std::runtime_error("the layout holds no segment");
        // With three buckets d is 3, so result[3] becomes -1 after the counts in 0 to 2. The
        // condition leaves the mark out when there is no slot for it.
        if (d <= LevelDesigner::MaxDifficulty) result[static_cast<size_t>(d)] = -1;
        Loaded = true;
        return result;
    } catch (const std::exception& error) {
        // The bucket's own error text follows these two numbers, so one line shows both the
        // difficulty and the step inside the bucket.
        throw std::runtime_error("===>LoadLevel.Load==>" + Str(step) + "==>difficultyLevel:" + Str(d) +
                                 "==>" + error.what());
    }
}

void LevelLoader::BucketGroup::Reset() {
    for (auto& bucket : segmentBuckets) bucket->Reset();
}

LevelLoader::SegmentBucket* LevelLoader::BucketGroup::operator[](int segmentDifficulty) {
    if (segmentBuckets.empty()) return nullptr;
    int last = Count() - 1;
    // With three buckets, difficulty 7 gives the bucket at 2 and -1 gives the one at 0.
    int index = segmentDifficulty > last ? last : (segmentDifficulty < 0 ? 0 : segmentDifficulty);
    // The group keeps ownership; the pointer is good until the group is parsed again, replaced or
    // cleared.
    return segmentBuckets[static_cast<size_t>(index)].get();
}

}  // namespace game
