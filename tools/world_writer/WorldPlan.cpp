#include "WorldPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <utility>

#include "Featured.h"
#include "level/LevelDesigner.h"

namespace tools::world {

namespace {

// Rows kept plain where the run starts (the ball stands on row 2), before
// the goal, and around a checkpoint or a small level's start.
constexpr int kStartRows = 24;
constexpr int kEndRows = 16;
constexpr int kCheckpointRows = 5;
constexpr int kSmallStartBefore = 6;
constexpr int kSmallStartAfter = 12;
// Rows before a small level's start from which the lane heads for the middle.
constexpr int kSmallStartApproach = 120;
// A jump: the jump row, two empty rows, ground; the ball is in the air four
// rows and holds its column a few rows either side.
constexpr int kJumpGap = 2;
constexpr int kJumpStillBefore = 5;
constexpr int kJumpStillAfter = 8;
// Checkpoints: a few rows into a theme, far enough from the last one and
// from the goal.
constexpr int kCheckpointIntoTheme = 8;
constexpr int kCheckpointSpacing = 150;
constexpr int kCheckpointBeforeGoal = 80;
// A lane bent around a set piece changes a column at a time this many rows
// apart, and no change of it comes closer than kDetourSpacing to another.
constexpr int kDetourStep = 9;
constexpr int kDetourSpacing = kMoveRowsBefore + kMoveRowsAfter + 1;

class Draws {
public:
    explicit Draws(uint32_t seed) : m_engine(seed) {}
    // A whole number from `low` to `high`.
    int Between(int low, int high) {
        return low + static_cast<int>(m_engine() % static_cast<uint32_t>(high - low + 1));
    }
    // True with probability `p`.
    bool Chance(double p) { return static_cast<double>(m_engine()) / 4294967296.0 < p; }

private:
    std::mt19937 m_engine;
};

// How hard the world is, from 0 to 1: its place among the worlds and its
// fastest speed.
double DifficultyOf(const WorldDesign& design) {
    const double place = (design.world - 1) / 94.0;
    const double speed = std::clamp((design.velocityMax - 5.8) / 2.6, 0.0, 1.0);
    return std::clamp(0.5 * place + 0.5 * speed, 0.0, 1.0);
}

bool IsMarkable(char cell) {
    return cell == '#' || cell == '.' || cell == 'J';
}

class Planner {
public:
    Planner(const WorldDesign& design, uint32_t seed, const KindsOfRow& kinds)
        : m_draws(seed), m_kinds(kinds), m_difficulty(DifficultyOf(design)) {
        m_plan.design = design;
        const int length = design.length;
        m_plan.rows.assign(static_cast<size_t>(length), {'#', '#', '#', '#', '#'});
        m_plan.lane.assign(static_cast<size_t>(length), kStartColumn);
        m_still.assign(static_cast<size_t>(length), false);
        m_quiet.assign(static_cast<size_t>(length), false);
    }

    Plan Make() {
        MarkPlainStretches();
        LayJumps();
        LayLane();
        LaySetPieces();
        LayObstacles();
        LayHoles();
        LayPickups();
        MarkSegmentEntries();
        return std::move(m_plan);
    }

private:
    int Length() const { return m_plan.design.length; }
    char& Cell(int row, int column) {
        return m_plan.rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
    }

    // Quiet rows take nothing but ground and gems; still rows keep the lane.
    void Quiet(int from, int to) {
        for (int r = std::max(0, from); r < std::min(Length(), to); ++r) {
            m_quiet[static_cast<size_t>(r)] = true;
            m_still[static_cast<size_t>(r)] = true;
        }
    }
    bool AnyQuiet(int from, int to) const {
        for (int r = std::max(0, from); r < std::min(Length(), to); ++r)
            if (m_quiet[static_cast<size_t>(r)]) return true;
        return false;
    }
    bool AnyStill(int from, int to) const {
        for (int r = std::max(0, from); r < std::min(Length(), to); ++r)
            if (m_still[static_cast<size_t>(r)]) return true;
        return false;
    }

    void MarkPlainStretches() {
        const WorldDesign& d = m_plan.design;
        Quiet(0, kStartRows);
        Quiet(Length() - kEndRows, Length());
        for (int start : d.smallLevelStarts) Quiet(start - kSmallStartBefore, start + kSmallStartAfter);
        int last = 0;
        for (size_t slot = 1; slot < d.themeStarts.size(); ++slot) {
            const int row = d.themeStarts[slot] + kCheckpointIntoTheme;
            if (row - last < kCheckpointSpacing || row > Length() - kCheckpointBeforeGoal) continue;
            if (AnyQuiet(row - 30, row + 30)) continue;
            m_plan.checkpoints.push_back(row);
            Quiet(row - kCheckpointRows, row + kCheckpointRows + 1);
            last = row;
        }
        if (m_plan.checkpoints.empty() && Length() >= 2 * kCheckpointSpacing) {
            const int row = Length() / 2;
            m_plan.checkpoints.push_back(row);
            Quiet(row - kCheckpointRows, row + kCheckpointRows + 1);
        }
    }

    // The lane must stand in the middle where a small level starts: its
    // ball starts there.
    int NextSmallStart(int row) const {
        for (int start : m_plan.design.smallLevelStarts)
            if (start - kSmallStartBefore >= row) return start;
        return -1;
    }

    void LayJumps() {
        const double spacing = 140 - 50 * m_difficulty;
        int row = kStartRows + m_draws.Between(30, 60);
        while (row + kJumpGap + kJumpStillAfter < Length() - kEndRows) {
            if (!AnyQuiet(row - kJumpStillBefore, row + kJumpStillAfter)) {
                m_plan.jumps.push_back(row);
                auto& jump = m_plan.rows[static_cast<size_t>(row)];
                jump.fill('J');
                for (int gap = 1; gap <= kJumpGap; ++gap)
                    m_plan.rows[static_cast<size_t>(row + gap)].fill('.');
                for (int r = row - kJumpStillBefore; r < row + kJumpStillAfter; ++r) {
                    m_still[static_cast<size_t>(r)] = true;
                    if (r >= row - 2 && r <= row + kJumpGap + 3) m_quiet[static_cast<size_t>(r)] = true;
                }
                row += static_cast<int>(spacing) + m_draws.Between(0, 60);
            } else {
                row += 10;
            }
        }
    }

    void LayLane() {
        int column = kStartColumn;
        int row = kStartRows;
        const int shortest = static_cast<int>(9 - 3 * m_difficulty);
        const int longest = static_cast<int>(24 - 8 * m_difficulty);
        while (true) {
            row += m_draws.Between(shortest, longest);
            if (row >= Length() - kEndRows) break;
            if (AnyStill(row - kMoveRowsBefore - 1, row + kMoveRowsAfter + 1)) continue;
            const int smallStart = NextSmallStart(row);
            int next;
            if (smallStart >= 0 && smallStart - row < kSmallStartApproach) {
                if (column == kStartColumn) continue;
                next = column + (column < kStartColumn ? 1 : -1);
            } else if (column == 0 || column == kColumns - 1) {
                next = column == 0 ? 1 : kColumns - 2;
            } else {
                next = column + (m_draws.Chance(0.5) ? 1 : -1);
            }
            m_plan.moves.push_back({row, next});
            column = next;
        }
        size_t move = 0;
        column = kStartColumn;
        for (int r = 0; r < Length(); ++r) {
            while (move < m_plan.moves.size() && m_plan.moves[move].row <= r)
                column = m_plan.moves[move++].column;
            m_plan.lane[static_cast<size_t>(r)] = column;
        }
    }

    // The columns a kind at the column reaches: to each side, and over to
    // the column it takes its tile to.
    static std::pair<int, int> ColumnsOf(const Kind& kind, int column) {
        const int from = kind.toColumn >= 0 ? std::min(column, kind.toColumn) : column;
        const int to = kind.toColumn >= 0 ? std::max(column, kind.toColumn) : column;
        return {from - kind.left, to + kind.right};
    }

    // Whether the reach of a kind at the cell is clear of the lane (a row
    // more either way, for the ball's size).
    bool ReachClear(const Kind& kind, int row, int column) const {
        const int reach = kind.rows + 1;
        const auto [from, to] = ColumnsOf(kind, column);
        for (int r = row - reach; r <= row + reach; ++r) {
            if (r < 0 || r >= Length()) continue;
            for (int c = std::max(0, from); c <= std::min(kColumns - 1, to); ++c)
                if (IsReserved(m_plan, r, c)) return false;
        }
        return true;
    }

    // Whether an obstacle of the kind fits at the cell: on plain ground,
    // its reach clear of the lane and of quiet rows.
    bool Fits(const Kind& kind, int row, int column) {
        if (Cell(row, column) != '#') return false;
        if (AnyQuiet(row - kind.rows, row + kind.rows + 1)) return false;
        return ReachClear(kind, row, column);
    }

    // The lane's changes, read again from its columns.
    void ReadMoves() {
        m_plan.moves.clear();
        for (int r = 1; r < Length(); ++r)
            if (m_plan.lane[static_cast<size_t>(r)] != m_plan.lane[static_cast<size_t>(r - 1)])
                m_plan.moves.push_back({r, m_plan.lane[static_cast<size_t>(r)]});
    }

    // Whether the lane as it stands now keeps to what LayLane gives it
    // between rows `first` and `last`: its changes there out of still rows
    // and clear of their neighbours, only plain ground under it and under
    // both columns of a change, and every piece placed so far (around those
    // rows) clear of it.
    bool LaneHolds(int first, int last) {
        if (AnyStill(first - kMoveRowsBefore - 1, last + kMoveRowsAfter + 2)) return false;
        const auto& moves = m_plan.moves;
        for (size_t i = 1; i < moves.size(); ++i) {
            const bool near = (moves[i].row >= first && moves[i].row <= last) ||
                              (moves[i - 1].row >= first && moves[i - 1].row <= last);
            if (near && moves[i].row - moves[i - 1].row < kDetourSpacing) return false;
        }
        constexpr int kFarthestReach = 20;
        for (int r = std::max(0, first - kFarthestReach); r < std::min(Length(), last + kFarthestReach); ++r)
            for (int c = 0; c < kColumns; ++c) {
                const char cell = Cell(r, c);
                if (const Kind* kind = KindAt(m_plan, cell)) {
                    if (!ReachClear(*kind, r, c)) return false;
                } else if (cell != '#' && r >= first - kMoveRowsBefore - 1 &&
                           r <= last + kMoveRowsAfter + 1 && IsReserved(m_plan, r, c)) {
                    return false;
                }
            }
        return true;
    }

    // Bends the lane around a beat row where it leaves the kind no room:
    // a column at a time, kDetourStep rows apart, to a column clear of the
    // kind's reach at `column`, held over the rows of that reach and back
    // to the lane's own column. Kept, with the kind placed, only where the
    // lane then holds (LaneHolds) and the kind fits; otherwise the lane is
    // left as it was. It draws nothing, so a world whose pieces all fit
    // comes out as it did.
    bool BendLaneFor(const Kind& kind, int row, int column) {
        const int reach = kind.rows + 1;
        // The last change before the reach's rows and the first after it:
        // neither column of a change may lie in the reach.
        const int lastIn = row - reach - kMoveRowsAfter - 1;
        const int firstOut = row + reach + kMoveRowsBefore + 1;
        const std::vector<int> lane = m_plan.lane;
        const std::vector<LaneMove> moves = m_plan.moves;
        const auto [from, to] = ColumnsOf(kind, column);
        for (int target = 0; target < kColumns; ++target) {
            if (target >= from && target <= to) continue;
            for (int in = 0; in < kColumns; ++in) {
                const int first = lastIn - kDetourStep * std::max(0, in - 1);
                if (first < 1) break;
                if (std::abs(lane[static_cast<size_t>(first - 1)] - target) != in) continue;
                for (int out = 0; out < kColumns; ++out) {
                    const int last = firstOut + kDetourStep * std::max(0, out - 1);
                    if (last >= Length()) break;
                    const int back = lane[static_cast<size_t>(last)];
                    if (std::abs(back - target) != out) continue;
                    int at = lane[static_cast<size_t>(first - 1)];
                    for (int r = first; r <= last; ++r) {
                        if (in > 0 && r <= lastIn && (lastIn - r) % kDetourStep == 0)
                            at += target > at ? 1 : -1;
                        if (out > 0 && r >= firstOut && (r - firstOut) % kDetourStep == 0)
                            at += back > at ? 1 : -1;
                        m_plan.lane[static_cast<size_t>(r)] = at;
                    }
                    ReadMoves();
                    if (LaneHolds(first, last) && Fits(kind, row, column)) return true;
                    m_plan.lane = lane;
                    m_plan.moves = moves;
                }
            }
        }
        return false;
    }

    // The character a kind is drawn with: its own, or the next one free in
    // this world; 0 when the world has given every free character away.
    char KeyOf(const Kind& kind) {
        char key = kind.key;
        if (!key) {
            const auto given = m_given.find(&kind);
            if (given != m_given.end()) return given->second;
            while (m_nextKey < 127 && !IsFreeKey(m_nextKey)) ++m_nextKey;
            if (m_nextKey >= 127) return 0;
            key = m_nextKey++;
            m_given.emplace(&kind, key);
        }
        m_plan.keys.emplace(key, &kind);
        return key;
    }

    bool HasKey(const Kind& kind) const { return kind.key || m_given.contains(&kind) || m_nextKey < 127; }

    // The beat rows of the track.
    std::vector<int> BeatRows() const {
        const float beat = m_plan.design.beatLength;
        const double firstBeat = (std::floor(2 / beat) + 1) * beat;
        std::vector<int> rows;
        for (int k = 0;; ++k) {
            const int row = static_cast<int>(std::lround(firstBeat + k * beat));
            if (row >= Length()) break;
            if (!m_quiet[static_cast<size_t>(row)]) rows.push_back(row);
        }
        return rows;
    }

    bool TryPlace(const Kind& kind, int row) {
        const int first = m_draws.Between(0, kColumns - 1);
        for (int step = 0; step < kColumns; ++step) {
            const int column = (first + step) % kColumns;
            if (!Fits(kind, row, column)) continue;
            const char key = KeyOf(kind);
            if (!key) return false;
            Cell(row, column) = key;
            return true;
        }
        return false;
    }

    // The world's own set pieces and the kinds it features (Featured.h),
    // each in a stretch of its own along the track (in the order of the
    // table), a few copies on its beats.
    void LaySetPieces() {
        const std::vector<int> beats = BeatRows();
        if (beats.empty()) return;
        std::vector<const Kind*> own;
        for (int row : beats)
            for (const Kind* kind : m_kinds(row))
                if ((kind->world == m_plan.design.world ||
                     FeaturingWorldOf(kind->value) == m_plan.design.world) &&
                    std::find(own.begin(), own.end(), kind) == own.end())
                    own.push_back(kind);
        std::sort(own.begin(), own.end(), [](const Kind* a, const Kind* b) { return a->value < b->value; });
        if (own.empty()) return;
        const size_t stretch = std::max<size_t>(1, beats.size() / own.size());
        const int copies = 2 + static_cast<int>(2 * m_difficulty);
        for (size_t i = 0; i < own.size(); ++i) {
            const Kind& kind = *own[i];
            int placed = 0;
            // Its own stretch first, then anywhere after it, then anywhere.
            for (size_t step = 0; step < beats.size() && placed < copies; ++step) {
                const int row = beats[(i * stretch + step) % beats.size()];
                const auto kinds = m_kinds(row);
                if (std::find(kinds.begin(), kinds.end(), &kind) == kinds.end()) continue;
                if (TryPlace(kind, row)) {
                    ++placed;
                    step += 1;
                }
                if (step >= stretch && placed > 0) break;
            }
            // Nowhere left room by the lane: the lane bends around one of
            // its beats, in its own stretch first.
            for (size_t step = 0; step < beats.size() && placed == 0; ++step) {
                const int row = beats[(i * stretch + step) % beats.size()];
                const auto kinds = m_kinds(row);
                if (std::find(kinds.begin(), kinds.end(), &kind) == kinds.end()) continue;
                for (int column = 0; column < kColumns && placed == 0 && HasKey(kind); ++column) {
                    if (Cell(row, column) != '#' || AnyQuiet(row - kind.rows, row + kind.rows + 1)) continue;
                    if (!BendLaneFor(kind, row, column)) continue;
                    const char key = KeyOf(kind);
                    if (!key) break;
                    Cell(row, column) = key;
                    ++placed;
                }
            }
        }
    }

    // How far a kind reaches: the wider, the later it comes.
    static int HardnessOf(const Kind& kind) { return kind.left + kind.right + kind.rows; }

    void LayObstacles() {
        for (int row : BeatRows()) {
            const double along = static_cast<double>(row) / Length();
            const double density = 0.35 + 0.25 * m_difficulty + 0.3 * along;
            if (!m_draws.Chance(density)) continue;
            const double hardest = 3 + 16 * along * (0.5 + 0.5 * m_difficulty);
            std::vector<const Kind*> kinds;
            for (const Kind* kind : m_kinds(row))
                if (HardnessOf(*kind) <= hardest && HasKey(*kind)) kinds.push_back(kind);
            if (kinds.empty()) continue;
            const int count = m_draws.Chance(0.25 + 0.35 * m_difficulty + 0.2 * along) ? 2 : 1;
            for (int placed = 0, tries = 0; placed < count && tries < 8; ++tries) {
                const Kind& kind =
                    *kinds[static_cast<size_t>(m_draws.Between(0, static_cast<int>(kinds.size()) - 1))];
                const int column = m_draws.Between(0, kColumns - 1);
                if (!Fits(kind, row, column)) continue;
                const char key = KeyOf(kind);
                if (!key) continue;
                Cell(row, column) = key;
                ++placed;
            }
        }
    }

    // Runs of missing tiles beside the lane, and fragile ground.
    void LayHoles() {
        int row = kStartRows + m_draws.Between(5, 20);
        while (row < Length() - kEndRows) {
            const int length = m_draws.Between(4, 10);
            const int column = m_draws.Between(0, kColumns - 1);
            const char fill = m_draws.Chance(0.3) ? 'f' : '.';
            bool free = !AnyQuiet(row - 1, row + length + 1);
            for (int r = row - 1; free && r <= row + length; ++r)
                free = r < Length() && !IsReserved(m_plan, r, column) && Cell(r, column) == '#';
            if (free)
                for (int r = row; r < row + length; ++r) Cell(r, column) = fill;
            row += m_draws.Between(8, 30) - static_cast<int>(6 * m_difficulty);
        }
    }

    bool IsSteady(int row) const {
        for (const LaneMove& move : m_plan.moves)
            if (row >= move.row - kMoveRowsBefore && row <= move.row + kMoveRowsAfter) return false;
        return true;
    }

    void LayPickups() {
        const int length = Length();
        std::vector<int> crownRows;
        for (int k = 1; k <= kCrowns; ++k) crownRows.push_back(length * (4 * k - 1) / (4 * kCrowns + 2));
        for (int row : crownRows)
            for (int r = row; r < length - kEndRows; ++r) {
                const char cell = Cell(r, m_plan.lane[static_cast<size_t>(r)]);
                if (cell != '#' || !IsSteady(r) || m_quiet[static_cast<size_t>(r)]) continue;
                Cell(r, m_plan.lane[static_cast<size_t>(r)]) = 'C';
                ++m_plan.crowns;
                break;
            }
        int next = 6;
        for (int r = 0; r < length; ++r) {
            if (r < next) continue;
            char& cell = Cell(r, m_plan.lane[static_cast<size_t>(r)]);
            const bool checkpointRow = std::find(m_plan.checkpoints.begin(), m_plan.checkpoints.end(), r) !=
                                       m_plan.checkpoints.end();
            if (cell == 'J') {
                cell = 'j';
            } else if (cell == '#' && IsSteady(r) && !checkpointRow) {
                cell = 'g';
            } else {
                continue;
            }
            ++m_plan.gems;
            next = r + m_draws.Between(6, 11);
        }
    }

    // Each segment's entry row carries the segment marker on a plain,
    // empty or jump cell: an obstacle gives way to ground where none is.
    void MarkSegmentEntries() {
        for (int row : SegmentStarts(m_plan.design)) {
            auto& cells = m_plan.rows[static_cast<size_t>(row)];
            if (std::any_of(cells.begin(), cells.end(), IsMarkable)) continue;
            for (char& cell : cells)
                if (m_plan.keys.contains(cell)) {
                    cell = '#';
                    break;
                }
        }
    }

    Plan m_plan;
    Draws m_draws;
    const KindsOfRow& m_kinds;
    double m_difficulty;
    std::vector<bool> m_still;
    std::vector<bool> m_quiet;
    std::map<const Kind*, char> m_given;
    char m_nextKey = '!';
};

}  // namespace

WorldDesign DesignOf(int world) {
    using game::LevelDesigner;
    WorldDesign design;
    design.world = world;
    auto& data = LevelDesigner::worldData()[static_cast<size_t>(world - 1)];
    design.length = data.Length;
    design.beatLength = data.BeatLength;
    design.velocityMax = data.VelocityMax();
    for (const auto& theme : LevelDesigner::worldThemes()[static_cast<size_t>(world - 1)].themes) {
        design.themeStarts.push_back(theme.Distance);
        design.themeNumbers.push_back(theme.WorldThemeNumber);
    }
    if (LevelDesigner::SmallLevel().ContainsKey(world)) {
        int start = 0;
        for (const auto& level : LevelDesigner::SmallLevel()[world]) {
            design.smallLevelStarts.push_back(start);
            start += level.LevelLength;
        }
    }
    return design;
}

int SlotOf(const WorldDesign& design, int row) {
    int slot = 0;
    for (size_t i = 0; i < design.themeStarts.size(); ++i)
        if (design.themeStarts[i] <= row) slot = static_cast<int>(i);
    return slot;
}

std::vector<int> SegmentStarts(const WorldDesign& design) {
    std::vector<int> cuts;
    for (int row = 0; row < design.length; row += kSegmentRows) cuts.push_back(row);
    const auto isTheme = [&](int row) {
        return std::find(design.themeStarts.begin(), design.themeStarts.end(), row) !=
               design.themeStarts.end();
    };
    std::vector<int> starts;
    for (int row : design.themeStarts)
        if (row < design.length) starts.push_back(row);
    for (int row : cuts) {
        bool near = false;
        for (int theme : design.themeStarts)
            near = near || (row != theme && std::abs(row - theme) < kShortestSegment);
        if (!near && !isTheme(row)) starts.push_back(row);
    }
    std::sort(starts.begin(), starts.end());
    return starts;
}

std::vector<int> BallSlotsOf(const WorldDesign& design, int row) {
    int first = 0;
    for (int start : SegmentStarts(design))
        if (start <= row) first = start;
    std::vector<int> slots;
    for (int slot = SlotOf(design, std::max(0, first - kBuiltAhead)); slot <= SlotOf(design, row); ++slot)
        slots.push_back(slot);
    return slots;
}

bool IsReserved(const Plan& plan, int row, int column) {
    if (plan.lane[static_cast<size_t>(row)] == column) return true;
    for (const LaneMove& move : plan.moves) {
        if (row < move.row - kMoveRowsBefore || row > move.row + kMoveRowsAfter) continue;
        const int from = plan.lane[static_cast<size_t>(std::max(0, move.row - 1))];
        if (column == from || column == move.column) return true;
    }
    return false;
}

KindsOfRow PaletteOf(const WorldDesign& design, const DescribedQuery& described,
                     const std::set<game::TileVal>& leftOut) {
    auto palettes = std::make_shared<std::map<std::pair<int, int>, std::vector<const Kind*>>>();
    return [design, described, leftOut, palettes](int row) {
        const auto slots = BallSlotsOf(design, row);
        auto [at, fresh] = palettes->try_emplace({slots.front(), slots.back()});
        if (fresh) {
            at->second = KindsFor(design.world, SlotOf(design, row), slots, described);
            std::erase_if(at->second, [&](const Kind* kind) { return leftOut.contains(kind->value); });
        }
        return at->second;
    };
}

const Kind* KindAt(const Plan& plan, char key) {
    const auto at = plan.keys.find(key);
    return at == plan.keys.end() ? nullptr : at->second;
}

Plan MakePlan(const WorldDesign& design, uint32_t seed, const KindsOfRow& kinds) {
    return Planner(design, seed, kinds).Make();
}

}  // namespace tools::world
