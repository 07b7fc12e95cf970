#include "level/SegmentTracker.h"

#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "state/PlayerProfiler.h"

namespace game {

SegmentTracker::SegmentID SegmentTracker::CurrentSegmentID;
SegmentTracker::SegmentID SegmentTracker::LastSegmentID;
SegmentTracker::SegmentID SegmentTracker::LatestSegmentID;
SegmentTracker::SegmentID SegmentTracker::NextSegmentID;
ArrayUtils::List<SegmentTracker::SegmentID> SegmentTracker::segmentQueue;

void SegmentTracker::TryInitialize() {
    if (!initialized) Reset();
}

void SegmentTracker::Reset() {
    segmentQueue.Clear();
    segmentOffsets.Clear();
    // Room for the segments of a long run, made as the run starts.
    segmentQueue.ReserveSpare(segmentsAhead);
    segmentOffsets.ReserveSpare(segmentsAhead);
    rowsLeftThisSegment = 0;
    haveBoards = false;
    HasLastSegment = false;
    CurrentSegmentCount = 0;
    initialized = true;
}

void SegmentTracker::AddSegment(int number, SegmentType type, int difficulty, int bucketNumber, int rowsTotal,
                                float offset, int /*bucketsTotal*/, bool /*wasFlipped*/) {
    TryInitialize();
    LatestSegmentID = SegmentID(number, type, difficulty, bucketNumber, rowsTotal);
    segmentQueue.Add(LatestSegmentID);
    if (!haveBoards) {
        CurrentSegmentID = LatestSegmentID;
        rowsLeftThisSegment = rowsTotal - startingRow;
        haveBoards = true;
    }
    int storedAt = segmentOffsets.Add(offset);
    if (storedAt != number)
        Debuger::LogWarning(
            "BTTK: DEBUG: Problem adding Segment Offset - Segment " + std::to_string(number) +
            "'s offset was stored under index " + std::to_string(storedAt) +
            ".  Will cause issues attempting to use SegmentTracket.GetOffset(int segmentIndex)\n"
            "(Segment type " +
            std::string(SegmentTypeName(type)) + ", difficulty " + std::to_string(difficulty) + ", number " +
            std::to_string(bucketNumber) + ", length " + std::to_string(rowsTotal) + " rows and offset " +
            engine::text::FormatFloat(offset) + ")");
}

// The first change takes two entries off the queue (the first segment
// becomes the last one, the second the current one); later changes take
// one. With no segment queued the count goes below 0 and the tracker stays
// put, which only happens once the End segment has been entered.
void SegmentTracker::OnMoveForward() {
    --rowsLeftThisSegment;
    if (rowsLeftThisSegment != 0 || segmentQueue.IsEmpty()) return;
    PlayerProfiler::AddNewSurvived(static_cast<int>(CurrentSegmentID.Type));
    if (HasLastSegment) {
        LastSegmentID = CurrentSegmentID;
    } else {
        LastSegmentID = segmentQueue.First();
        segmentQueue.RemoveFirst();
        HasLastSegment = true;
    }
    if (segmentQueue.IsEmpty()) return;
    CurrentSegmentID = segmentQueue.First();
    segmentQueue.RemoveFirst();
    rowsLeftThisSegment = CurrentSegmentID.TotalRows;
    HasNextSegment = segmentQueue.IsNotEmpty();
    if (HasNextSegment) NextSegmentID = segmentQueue.First();
    ++CurrentSegmentCount;
}

float SegmentTracker::GetSegmentOffset(int segmentNumber) {
    if (segmentOffsets.ContainsIndex(segmentNumber)) return segmentOffsets[segmentNumber];
    Debuger::LogWarning("SGTK: ERROR: Was unable to find segmentNumber " + std::to_string(segmentNumber) +
                        " in segmentOffsets, whose indexes range from 0 to " +
                        std::to_string(segmentOffsets.LastIndex()));
    return 0.0f;
}

}  // namespace game
