/*
 * Draws ints that steer away from recent picks by pairing a range with a buffer of earlier values,
 * and checks the chance given to a roller. The configuring constructors and every Reconfigure go
 * through one set-up step, which must run before picks are drawn. A range of a single value
 * switches to a mode that answers without a draw or a buffer.
 */
#include "numeric/RandomChoosers.h"

#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "numeric/MathUtilsRounding.h"

namespace game {

Randomizer::RandomNext::RandomNext(bool indexMode_, int min, int max, std::optional<int> startingAt)
    : indexMode(indexMode_) {
    SetUp(min, max, startingAt, true);
}

void Randomizer::RandomNext::SetUp(int min, int max, std::optional<int> startingAt, bool clearCurrentValues) {
    // Index mode turns an exclusive length into the last valid index: min 0 and max 5 give 0..4.
    int top = indexMode ? max - 1 : max;
    if (top == min) {
        // An existing range and buffer stay as they are.
        singleMode = true;
        single = min;
    } else {
        singleMode = false;
        // The range and the buffer are created in the same branch, so a non-null range means the
        // buffer exists too. GetNext and ForceTo rely on that.
        if (range)
            range->SetMinMax(min, top);
        else
            range = std::make_unique<MathUtils::RangeInt>(min, top, indexMode);
        int capacity = MathUtils::HalfCeiled(static_cast<float>(range->Length()));
        if (previous)
            previous->SetNewLength(capacity, clearCurrentValues);
        else
            previous = std::make_unique<MathUtils::BufferInt>(capacity);
    }
    // Comes last because ForceTo checks the value against the range just set.
    if (startingAt) ForceTo(*startingAt);
}

void Randomizer::RandomNext::Reconfigure(int max, bool clearCurrentValues) {
    SetUp(0, max, std::nullopt, clearCurrentValues);
}
void Randomizer::RandomNext::Reconfigure(int min, int max, bool clearCurrentValues) {
    SetUp(min, max, std::nullopt, clearCurrentValues);
}
void Randomizer::RandomNext::Reconfigure(int min, int max, int startingAt, bool clearCurrentValues) {
    SetUp(min, max, startingAt, clearCurrentValues);
}

int Randomizer::RandomNext::GetNext(bool confirmed) {
    if (singleMode) return single;
    if (!range) {
        Debuger::LogError(
            "MTUT: ERROR: randNext class was asked for a choice before it was configured - returning 0");
        return 0;
    }
    int value = range->Random();
    if (!previous->IsEmpty()) {
        bool found = false;
        // With 3 and 4 remembered in a range of 0..4, a draw of 3 moves to 4 and then wraps to 0,
        // which is taken.
        for (int attempt = 0; attempt < range->Length() && !found; ++attempt) {
            found = !previous->Contains(value);
            if (!found) value = range->GetAppendedWithin(value);
        }
        if (!found) {
            // Copied before the Clear below, so the message shows the values that blocked the
            // choice.
            std::string remembered = previous->ToString();
            value = range->GetRandomWithin();
            Debuger::LogError(
                "MTUT: ERROR: UCC: randNext class was unable to choose a new next choice after " +
                std::to_string(range->Length()) + " attempts - clearing buffer of previous choices(" +
                remembered + ")and choosing " + std::to_string(value) + " instead");
            previous->Clear();
        }
    }
    // Added for unconfirmed picks too, so GetValue can return them and the next draw avoids them.
    // ConfirmChoice adds the second entry later.
    previous->Add(value);
    hasValue = true;
    if (confirmed)
        previous->Add(value);
    else
        unconfirmedChoice = value;
    return value;
}

void Randomizer::RandomNext::ConfirmChoice() {
    if (!unconfirmedChoice) {
        Debuger::LogWarning("RNNT: Attempt to confirm choice when no choice has been confirmed");
        return;
    }
    if (previous) previous->Add(*unconfirmedChoice);
    // Each pending choice can be confirmed once; another call without a new unconfirmed pick only
    // warns.
    unconfirmedChoice.reset();
}

void Randomizer::RandomNext::ConfirmChoice(int choiceToConfirm) {
    if (previous) previous->Add(choiceToConfirm);
}

// Draws only when nothing has been picked yet, so that first call advances the shared random
// sequence.
int Randomizer::RandomNext::GetValue() {
    if (singleMode) return single;
    if (hasValue) return previous->GetLast();
    return GetNext(true);
}

// The value is returned even when it lies outside the range, but then it is not remembered.
int Randomizer::RandomNext::ForceTo(int forcedValue) {
    if (range && !singleMode && range->HasWithin(forcedValue)) {
        previous->Add(forcedValue);
        hasValue = true;
    }
    return forcedValue;
}

bool Randomizer::RandomNext::Contains(int queryValue) const {
    if (singleMode) return queryValue == single;
    return range && range->HasWithin(queryValue);
}

std::string Randomizer::RandomNext::ToString() const {
    // This test also guards the pointers below: hasValue is set only once the range and buffer
    // exist.
    if (!hasValue) return "Rand choice: [empty]";
    return "Rand choice: [" + std::to_string(previous->GetLast()) + range->ToString() + previous->ToString() +
           "]";
}

Randomizer::RandomRoller::RandomRoller(float chance_) : chance(chance_) {
    if (chance < 0.0f || chance > 1.0f) {
        Debuger::Log("MTUT: ERROR: OOR: recieved a 'chance' with a value of " +
                     engine::text::FormatFloat(chance) + " out the expected range of 0 to 1");
        chance = 0.5f;
    }
}

}  // namespace game
