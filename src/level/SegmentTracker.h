#pragma once
// The built segments of the running level, in order: follows the ball from
// segment to segment as it enters rows, reports every segment it gets
// through to the player profile, and answers at which track row each
// segment begins.

#include <string>

#include "collections/Lists.h"
#include "level/SegmentType.h"

namespace game {

class SegmentTracker {
public:
    // One segment as it was built into the track.
    struct SegmentID {
        int Number = 0;
        SegmentType Type = SegmentType::Start;
        int TotalRows = 0;
        int Difficulty = 0;
        int BucketNumber = 0;

        SegmentID() = default;
        SegmentID(int segmentNumber, SegmentType segmentType, int segmentDifficulty, int segmentBucketNumber,
                  int totalRowsThisSegment)
            : Number(segmentNumber),
              Type(segmentType),
              TotalRows(totalRowsThisSegment),
              Difficulty(segmentDifficulty),
              BucketNumber(segmentBucketNumber) {}

        std::string ToString() const { return std::to_string(Difficulty); }
        bool operator==(const SegmentID&) const = default;
    };

    // The ball starts on this row of the first segment.
    static constexpr int startingRow = 2;

    static SegmentID CurrentSegmentID;
    static SegmentID LastSegmentID;
    static SegmentID LatestSegmentID;
    static SegmentID NextSegmentID;
    static inline bool HasLastSegment = false;
    static inline bool HasNextSegment = false;
    static inline int CurrentSegmentCount = 0;

    static void TryInitialize();
    // The identifiers and HasNextSegment keep their values.
    static void Reset();
    // bucketsTotal and wasFlipped are carried for the caller's logs only.
    static void AddSegment(int number, SegmentType type, int difficulty, int bucketNumber, int rowsTotal,
                           float offset, int bucketsTotal, bool wasFlipped);
    static void OnMoveForward();
    static float GetSegmentOffset(int segmentNumber);

    static SegmentType CurrentSegmentType() { return CurrentSegmentID.Type; }
    static int CurrentSegmentTypeAsInt() { return static_cast<int>(CurrentSegmentID.Type); }
    static std::string CurrentSegmentIDAsString() { return CurrentSegmentID.ToString(); }
    static std::string CurrentSegmentCountAsString() { return std::to_string(CurrentSegmentCount); }
    static SegmentType LatestSegmentType() { return LatestSegmentID.Type; }
    static int LatestSegmentTypeAsInt() { return static_cast<int>(LatestSegmentID.Type); }
    static std::string LatestSegementIDAsString() { return LatestSegmentID.ToString(); }
    static SegmentType LastSegmentType() { return HasLastSegment ? LastSegmentID.Type : SegmentType::Start; }
    static int LastSegmentTypeAsInt() { return HasLastSegment ? static_cast<int>(LastSegmentID.Type) : -1; }
    static std::string LastSegmentIDAsString() { return HasLastSegment ? LastSegmentID.ToString() : "Null"; }
    static SegmentType NextSegmentType() { return HasNextSegment ? NextSegmentID.Type : SegmentType::Start; }
    static int NextSegmentTypeAsInt() { return HasNextSegment ? static_cast<int>(NextSegmentID.Type) : -1; }
    static std::string NextSegmentIDAsString() { return HasNextSegment ? NextSegmentID.ToString() : "Null"; }

    static int RowsLeftThisSegment() { return rowsLeftThisSegment; }

private:
    static constexpr size_t segmentsAhead = 256;
    static ArrayUtils::List<SegmentID> segmentQueue;
    static inline ArrayUtils::List<float> segmentOffsets;
    static inline int rowsLeftThisSegment = 0;
    static inline bool haveBoards = false;
    static inline bool initialized = false;
};

}  // namespace game
