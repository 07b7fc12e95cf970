/*
 * Keeps riser values in a map keyed by board and row. A caller asks RiserBatched, then reads with
 * GetBatchedRiser on a hit or stores with BatchRiser on a miss; LateUpdate empties the map, so
 * values do not carry over to the next frame.
 */
#include "obstacles/BatchAnimator.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "framework/Debuger.h"

namespace game {

engine::Ref<BatchAnimator> BatchAnimator::Instance() {
    if (!instance) instance = engine::GameObject::Create("BatchController")->AddComponent<BatchAnimator>();
    return instance;
}

bool BatchAnimator::RiserBatched(int boardNum, int rowNum) {
    if (!riserAnims) {
        riserAnims.emplace();
        return false;
    }
    return riserAnims->contains(MathUtils::IntPair(boardNum, rowNum));
}

floatTriBool BatchAnimator::GetBatchedRiser(int boardNum, int rowNum) const {
    // The optional must hold a map before it is read through; at() then throws the same exception
    // type for a missing pair.
    if (!riserAnims) throw std::out_of_range("BatchAnimator: no riser values are stored");
    return riserAnims->at(MathUtils::IntPair(boardNum, rowNum));
}

void BatchAnimator::BatchRiser(int boardNum, int rowNum, float riserPart0Height, float riserPart1Height,
                               float riserPart2Height, bool allRisen) {
    BatchRiser(boardNum, rowNum,
               floatTriBool(riserPart0Height, riserPart1Height, riserPart2Height, allRisen));
}

void BatchAnimator::BatchRiser(int boardNum, int rowNum, floatTriBool animValues) {
    if (!riserAnims) riserAnims.emplace();
    MathUtils::IntPair key(boardNum, rowNum);
    // emplace alone would also keep the first value; the test is here so that the repeat is
    // logged.
    if (riserAnims->contains(key)) {
        Debuger::LogError(
            "Error BRS_RAE - attempt to redundantly batch already existing riser anim values for tile "
            "index: " +
            key.ToString());
        return;
    }
    riserAnims->emplace(key, animValues);
}

void BatchAnimator::LateUpdate() {
    // The map is emptied but stays made, so later calls find it in place.
    if (riserAnims && !riserAnims->empty()) riserAnims->clear();
}

}  // namespace game
