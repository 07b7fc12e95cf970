#pragma once
// Choosers with a memory, nested in Randomizer: RandomNext picks ints from a
// range while steering away from its recent picks, kept in a sliding buffer
// of half the range's length; RandomRoller rolls one fixed chance. They draw
// through the shared seeded source, so their picks repeat run to run with the
// rest of the track's decisions.
//
// A pick is one draw; a drawn value still in the buffer moves upward to the
// next one (wrapping), tested at most Length times. When every test finds the
// value remembered, a second draw is taken, logged, and the buffer is
// cleared. A confirmed pick enters the buffer twice.

#include <memory>
#include <optional>
#include <string>

#include "numeric/Buffer.h"
#include "numeric/Randomizer.h"
#include "numeric/Range.h"

namespace game {

class Randomizer::RandomNext {
public:
    // Unconfigured: Reconfigure before anything else.
    RandomNext() = default;
    explicit RandomNext(int max) : RandomNext(false, 0, max, std::nullopt) {}
    RandomNext(int min, int max) : RandomNext(false, min, max, std::nullopt) {}
    RandomNext(int min, int max, int startingAt) : RandomNext(false, min, max, startingAt) {}
    virtual ~RandomNext() = default;

    virtual std::string ToString() const;
    virtual void Reconfigure(int max, bool clearCurrentValues);
    virtual void Reconfigure(int min, int max, bool clearCurrentValues);
    virtual void Reconfigure(int min, int max, int startingAt, bool clearCurrentValues);

    int GetNext(bool confirmed);
    int GetNext() { return GetNext(true); }
    void ConfirmChoice();
    void ConfirmChoice(int choiceToConfirm);
    int GetValue();
    int ForceTo(int forcedValue);
    bool Contains(int queryValue) const;

protected:
    // In index mode the upper bound is an array length, exclusive.
    RandomNext(bool indexMode_, int min, int max, std::optional<int> startingAt);

private:
    void SetUp(int min, int max, std::optional<int> startingAt, bool clearCurrentValues);

    std::unique_ptr<MathUtils::RangeInt> range;
    std::unique_ptr<MathUtils::BufferInt> previous;
    bool hasValue = false;
    bool singleMode = false;
    int single = 0;
    bool indexMode = false;
    std::optional<int> unconfirmedChoice;
};

// Indexes minIndex .. arrayLength - 1.
class Randomizer::RandomIndex : public Randomizer::RandomNext {
public:
    explicit RandomIndex(int arrayLength) : RandomNext(true, 0, arrayLength, std::nullopt) {}
    RandomIndex(int minIndex, int arrayLength) : RandomNext(true, minIndex, arrayLength, std::nullopt) {}
    RandomIndex(int minIndex, int arrayLength, int startingAt)
        : RandomNext(true, minIndex, arrayLength, startingAt) {}
};

class Randomizer::RandomIndexConfirmed : public Randomizer::RandomNext {
public:
    explicit RandomIndexConfirmed(int arrayLength) : RandomNext(true, 0, arrayLength, std::nullopt) {}
    RandomIndexConfirmed(int minIndex, int arrayLength)
        : RandomNext(true, minIndex, arrayLength, std::nullopt) {}
    RandomIndexConfirmed(int minIndex, int arrayLength, int startingAt)
        : RandomNext(true, minIndex, arrayLength, startingAt) {}
    int GetNextUnconfirmed() { return GetNext(false); }
    void ConfirmLastChoice() { ConfirmChoice(); }
};

class Randomizer::RandomNextConfirmed : public Randomizer::RandomNext {
public:
    explicit RandomNextConfirmed(int max) : RandomNext(false, 0, max, std::nullopt) {}
    RandomNextConfirmed(int min, int max) : RandomNext(false, min, max, std::nullopt) {}
    RandomNextConfirmed(int min, int max, int startingAt) : RandomNext(false, min, max, startingAt) {}
    int GetNextUnconfirmed() { return GetNext(false); }
    void ConfirmLastChoice() { ConfirmChoice(); }
};

// A chance outside 0..1 logs and becomes 0.5.
class Randomizer::RandomRoller {
public:
    explicit RandomRoller(float chance_);
    // One draw.
    bool Roll() const { return Randomizer::RollAgainst(chance); }

private:
    float chance;
};

}  // namespace game
