#pragma once
// The static front of the layout data. A world's "Level" layout (shipped
// enciphered) and its "End" layout are read from Buckets/LevelN and
// Buckets/EndN, split into difficulty buckets of segments of tile rows five
// wide, and kept until the world or the start row changes. ChooseSegment
// picks the next segment for the segment builder and publishes it in the
// Chosen... queries.
//
// Reading runs on the main thread during a level's initialisation and is
// not reentrant. Bad layouts end in logged errors and dropped buckets; a
// level whose layouts cannot be read reports false to its caller, which
// goes back to the menu.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/WeightedListRandom.h"
#include "level/SegmentID.h"
#include "numeric/Index.h"

namespace game {

class LevelLoader {
public:
    static constexpr std::string_view BucketMasterDirectoryName = "Buckets";
    static constexpr int RowWidth = 5;
    // Difficulties 0 to 94.
    static constexpr int MaxBuckets = 95;
    // World slots of the segment weights: worlds 1 to 93 and slot 94, the
    // one the "Endless" stamps name.
    static constexpr int WorldSlots = 94;
    static constexpr bool canFlipBoards = true;
    static constexpr bool canFlipBinaries = false;

    using Row = std::array<int, RowWidth>;

    class Segment {
    public:
        // Row 0 is the segment's TOP line in the file: its far end in play.
        std::vector<Row> Tiles;
        std::optional<std::vector<int>> Frequencies;
        bool IsWeighted = false;
        bool IsEmpty = true;
        int CurrentRow = -1;
        int CurrentTile = 0;

        int Length() const { return static_cast<int>(Tiles.size()); }
        void NewRow(int lineWidth);
        void NewTile(int tileCode);
        void FinalizeSegment() {}
        void SetWeightsTo(std::vector<int> frequencies);
        std::string WeightsString() const;
    };

    class SegmentBucket {
    public:
        enum class FileSection {
            Start = 0,
            Header = 1,
            TileSet = 2,
            TilesStart = 3,
            TilesBlank = 4,
            Tiles = 5
        };

        SegmentBucket(SegmentType type, int difficulty);

        // Reads one bucket from the lines; the index of the line where the
        // next bucket starts, or none. Malformed lines throw.
        std::optional<int> Load(const std::vector<std::string_view>& fileLines,
                                std::optional<int> startAtLineNum);
        Segment& operator[](int segmentIndex) { return Segments[static_cast<size_t>(segmentIndex)]; }
        void Reset();
        void Clear() { IsLoaded = false; }
        std::string ToString() const;
        // The segment index of the next choice, or none when the bucket
        // cannot serve one.
        std::optional<int> ChooseSegment();
        // Empties the first `rows` rows in play order (from the bottom of the
        // file up), across segments.
        void EmptyRowsInPlayOrder(int rows);
        int TotalRows() const;

        SegmentID ID;
        std::vector<Segment> Segments;
        int SegmentsTotal = 0;
        bool IsAborted = false;
        bool IsLoaded = false;
        bool IsLevel = false;
        bool IsEnd = false;
        int StartOffset = 0;
        std::string type;
        std::vector<ArrayUtils::WeightedListRandom<int>> segmentChoices;
        MathUtils::Index segmentIndex{0, 0, 0};

    private:
        void StartBucket();
        void NewSegment();
        void NewLine();
        void NewTile(std::string_view tileText);
        void RecordRow(const std::vector<std::string_view>& parts);
        int ApplyControlValue(int value);
        void ApplyStamp(int slot, int kind);
        void EndBucket();
        void CalculateWeights();
        void FinalizeLastSegment();
        void SetUpLevelCursor();
        void DebugImpossibleSegment(std::string_view impossibleReason, std::string_view extraLine);
        // A trimmed 32-bit int that is a tile value; the INVALID line for an
        // int that is not.
        bool CanParseToTile(std::string_view text, int& value);

        int segmentNum = -1;
        int lineNum = -1;
        int tileNum = -1;
        bool nextSegment = false;
        bool lineIsEmpty = false;
        int gapLength = 0;
        bool segmentWeighted = false;
        bool segmentRestricted = false;
        std::vector<int> segmentWeights;
    };

    class BucketGroup {
    public:
        BucketGroup(SegmentType type, std::string bucketFile)
            : Type(type), BucketFile(std::move(bucketFile)) {}

        // Segments per bucket, -1 after the last; all 0 for a Start group,
        // which is never parsed. Throws on a malformed bucket.
        std::array<int, MaxBuckets> Load();
        void Reset();
        // A difficulty at or above the bucket count gives the last bucket;
        // none when there is no bucket.
        SegmentBucket* operator[](int segmentDifficulty);
        int Count() const { return static_cast<int>(segmentBuckets.size()); }

        SegmentType Type;
        std::string BucketFile;
        bool Loaded = false;
        std::vector<std::unique_ptr<SegmentBucket>> segmentBuckets;
    };

    static std::map<SegmentType, std::unique_ptr<BucketGroup>>& buckets();
    static inline int readBucketId = -1;
    static inline int loadBucketId = -1;
    static inline int m_startReadRowNumber = -1;
    static inline int m_startLoadRowNumber = -1;
    static inline SegmentType ChosenType = SegmentType::Start;
    static inline int ChosenDifficulty = 0;
    static inline int ChosenSegmentIndex = 0;

    // False when the file is missing (the type then has no group).
    static bool ReadBucketByType(SegmentType segmentType, int worldNum);
    static void LoadBucketByType(SegmentType segmentType, int worldNum);
    // Level start (isRead false) and checkpoint restart (isRead true); false
    // when the world's layouts are missing or malformed, so that the level
    // cannot start.
    static bool ReadLevelBuckets(bool isRead, int startRowNumber);
    static bool LoadLevelBuckets(bool isRead, int startRowNumber);
    static bool ReadSmallLevelBuckets(int startRowNumber);
    static bool ArchivingReadBucketByType(SegmentType segmentType, int worldNum, int startRowNumber);
    static void Reset() { TryResetChoices(); }
    static void TryResetChoices();
    // Forgets every group and cache key.
    static void Clear();

    static void ChooseSegment(int segmentsTravelled, float segmentOffset,
                              std::optional<SegmentType> forcedType);
    static SegmentBucket* ChosenSegmentBucket();
    static Segment* ChosenSegment();
    static const std::vector<Row>& ChosenSegmentTiles();
    static int ChosenSegmentLength();
    static int ChosenSegmentWidth() { return RowWidth; }
    static int ChosenSegmentBucketLength();
    static int ChosenSegmentStart();
    static bool ChosenSegmentCanFlip() { return false; }

    static std::string BucketPath(SegmentType segmentType, int worldNum);

private:
    // Rows to empty in the Level bucket in use once it is parsed, for a
    // restart whose layout could not be rewritten as one grid.
    static inline std::optional<int> pendingRestartRows;
};

}  // namespace game
