// The animated tiles and rows of the registry: keys, the per-pass distance,
// the latches, the offsets and the texts.

#include "engine/core/Text.h"
#include "level/SegmentTracker.h"
#include "numeric/EnumUtils.h"
#include "obstacles/TileAnimator.h"

namespace game {

using AnimatedTile = TileAnimator::AnimatedTile;
using AnimatedRow = TileAnimator::AnimatedRow;

std::string AnimatedTile::ToString() const {
    std::string text = "Tile: " + std::to_string(index.z) + " = " + EnumUtils::ToString(animType, false);
    if (altAnim.IsTrue()) text += "-alternate";
    return text;
}

AnimatedRow::AnimatedRow(MathUtils::IntTrio index, bool verifyIndex) {
    StorePosition(index, verifyIndex);
}

// With verifyIndex false the numbers still change, but RowPos and RowPosMid keep what they held.
// Otherwise row 3 of a segment whose offset is 20 gets 23 and 23.5.
void AnimatedRow::StorePosition(MathUtils::IntTrio index, bool verifyIndex) {
    SegmentNum = index.x;
    RowNum = index.y;
    if (!verifyIndex) return;
    RowPos = static_cast<float>(index.y) + SegmentTracker::GetSegmentOffset(index.x);
    RowPosMid = RowPos + 0.5f;
}

AnimatedTile& AnimatedRow::operator[](int32_t tileNum) {
    if (tileNum < 0 || tileNum >= animatedTiles.Length()) {
        animatedTiles.Item(tileNum);  // the list's own error text
        throw std::out_of_range("TLAN: no animated tile " + std::to_string(tileNum) + " in " + ToString());
    }
    return (*animatedTiles.ToArray())[static_cast<size_t>(tileNum)];
}

float AnimatedRow::Distance() {
    // The first call in a pass computes the distance and later calls reuse it, so the row's tiles
    // are posed from one value until OnRowEnd drops it.
    if (!distance) distance = GetDistance();
    return *distance;
}

void AnimatedRow::Add(MathUtils::IntTrio index, AnimType animType, MathUtils::Tri tileUsesAlternateAnim,
                      Direction tileAnimDirection) {
    Add(index, animType, tileUsesAlternateAnim, tileAnimDirection, std::nullopt, std::nullopt);
}

void AnimatedRow::Add(MathUtils::IntTrio index, AnimType animType, MathUtils::Tri tileUsesAlternateAnim,
                      Direction tileAnimDirection, std::optional<float> animationOffset) {
    Add(index, animType, tileUsesAlternateAnim, tileAnimDirection, animationOffset, std::nullopt);
}

void AnimatedRow::Add(MathUtils::IntTrio index, AnimType animType, MathUtils::Tri tileUsesAlternateAnim,
                      Direction tileAnimDirection, std::optional<float> animationOffset,
                      std::optional<bool> animationCycle) {
    // The three lists run in parallel: entry i of each belongs to tile i, so they must grow,
    // shrink and empty together.
    animatedTiles.Add(AnimatedTile(index, animType, tileUsesAlternateAnim, tileAnimDirection));
    animationCycles.Add(animationCycle);
    animationOffsets.Add(animationOffset);
}

void AnimatedRow::Remove(int32_t index) {
    // The range test keeps operator[] from throwing here; a bad index is left to RemoveAt.
    if (index >= 0 && index < animatedTiles.Length()) (*this)[index].mRecordCount = 0;
    animatedTiles.RemoveAt(index);
    animationCycles.RemoveAt(index);
    animationOffsets.RemoveAt(index);
}

void AnimatedRow::Reset() {
    animatedTiles.Reset();
    animationCycles.Reset();
    animationOffsets.Reset();
}

// Ends what holds for a single pass. The step counters and the cycle latches are left alone, so
// one-off steps don't repeat on the next pass.
void AnimatedRow::OnRowEnd() {
    distance.reset();
    IsPlayed = false;
    IsFinded = false;
}

// Passes while the latch is still empty and leaves it true. The three checks share one value per
// tile, which goes from empty to true, to false and to true again.
bool AnimatedRow::FirstCheck(int32_t tileNum) {
    if (animationCycles.Item(tileNum).has_value()) return false;
    animationCycles.SetItem(tileNum, true);
    return true;
}

// Stores false even when it fails: asked on an empty latch it returns false, and FirstCheck can
// then no longer pass. A distance test therefore belongs before this call.
bool AnimatedRow::SecondCheck(int32_t tileNum) {
    bool wasTrue = animationCycles.Item(tileNum) == true;
    animationCycles.SetItem(tileNum, false);
    return wasTrue;
}

bool AnimatedRow::ThirdCheck(int32_t tileNum) {
    // An empty latch also differs from false, so this fails until something has stored false.
    if (animationCycles.Item(tileNum) != false) return false;
    animationCycles.SetItem(tileNum, true);
    return true;
}

bool AnimatedRow::JustSwitchedCycle(int32_t tileNum, bool newCycle) {
    std::optional<bool> cycle = animationCycles.Item(tileNum);
    animationCycles.SetItem(tileNum, newCycle);
    // The first call on an empty latch has nothing to compare with and just stores the value.
    // After that, true followed by false reports a switch, and a second false doesn't.
    return cycle.has_value() && *cycle != newCycle;
}

std::string AnimatedRow::ToString() {
    // An emptied list reads "Null" (its storage is dropped); the row says
    // "Empty" for every row without tiles.
    std::string tiles = IsEmpty() ? std::string("Empty") : animatedTiles.ToString();
    return std::string(IsEmpty() ? "EMPTY - " : "") + "Row: " + std::to_string(SegmentNum) + ", " +
           std::to_string(RowNum) + " @ " + engine::text::FormatFloat(RowPos) + " - " + tiles;
}

}  // namespace game
