#pragma once
// A store of riser values for one frame: the heights of a riser's three
// parts and whether all have risen, keyed by board (segment) and row, and
// emptied after all movement of every frame. Nothing of the run asks for it
// yet, so its scene object is made only by the first Instance.

#include <optional>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "numeric/IntPair.h"
#include "numeric/ValueRecords.h"

namespace game {

class BatchAnimator : public engine::Behaviour {
public:
    // The one store; the first call makes it on a new scene object
    // "BatchController".
    static engine::Ref<BatchAnimator> Instance();

    // The stored values; none until first stored or asked for.
    std::optional<std::unordered_map<MathUtils::IntPair, floatTriBool>> riserAnims;

    // Whether the pair is stored (false for a store not made yet, which it
    // then makes).
    bool RiserBatched(int boardNum, int rowNum);
    // The stored value of the pair; ask RiserBatched first: a pair not
    // stored throws std::out_of_range.
    floatTriBool GetBatchedRiser(int boardNum, int rowNum) const;
    void BatchRiser(int boardNum, int rowNum, float riserPart0Height, float riserPart1Height,
                    float riserPart2Height, bool allRisen);
    // A pair stored twice in a frame keeps its first value, with the error
    // "Error BRS_RAE - ...".
    void BatchRiser(int boardNum, int rowNum, floatTriBool animValues);

    // The end of the frame: the store is emptied.
    void LateUpdate() override;

private:
    static inline engine::Ref<BatchAnimator> instance;
};

}  // namespace game
