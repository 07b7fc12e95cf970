/*
 * Each slot has a flag in activeStates as the record of its state, and separate lists of values
 * mirror those flags. Activate and Deactivate look up the slot by value, flip its flag, then move
 * the value between the lists. Pausing is a second flag that decides whether a value is listed
 * under its state at all, so a state change made meanwhile shows up only on unpausing. Set-up runs
 * through the protected configure methods, which size the flags, call the virtual hooks and build
 * the lists; queries on the lists depend on that having happened.
 */
#pragma once
// A fixed set of values, each active or inactive, with the values of each
// state kept in a bounded list so that counts, snapshots and random picks
// need no scan. The advanced form adds a pause state: a paused value leaves
// its state's list until it is unpaused. The counters are the same over a run
// of consecutive integers. Values are named by equality: the first slot
// holding an equal value is the one changed. Nothing logs; refusals are false.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "collections/Dynarray.h"
#include "collections/MultiIndexer.h"

namespace game::ArrayUtils {

// While a slot is not paused, its value belongs in the list that matches its flag, so a change to
// activeStates must go together with a change to the lists.
template <class T>
class ActiveArray {
public:
    using Stored = typename Dynarray<T>::Stored;

    // Virtual calls made here reach only this class's own hooks, so a derived class that overrides
    // them must configure again from its own constructor body.
    explicit ActiveArray(const std::vector<T>& startingValues) { ConfigureActiveArray(startingValues); }
    virtual ~ActiveArray() = default;

    bool IsValid() const { return isValid; }
    bool IsNotValid() const { return !isValid; }
    int32_t Length() const { return length; }
    bool IsEmpty() const { return isEmpty; }
    bool IsNotEmpty() const { return !isEmpty; }
    bool HasActive() const { return actives->IsNotEmpty(); }
    bool NoneActive() const { return actives->IsEmpty(); }
    // The list is built with capacity for every slot, so full means all are active and listed. One
    // paused slot makes this false, even when its flag is active.
    bool AllActive() const { return actives->IsFull(); }
    bool HasInactive() const { return inactives->IsNotEmpty(); }
    bool NoneInactive() const { return inactives->IsEmpty(); }
    bool AllInactive() const { return inactives->IsFull(); }
    int32_t TotalActive() const { return actives->Length(); }
    int32_t TotalInactive() const { return inactives->Length(); }

    // Every slot back to the default value and inactive; nothing matches
    // until the array is configured again.
    void Clear() {
        if (!isValid) return;
        values.assign(static_cast<size_t>(length), T{});
        activeStates.assign(static_cast<size_t>(length), false);
        // Must be set before Reset, which would otherwise refill the inactive list with the
        // default values just assigned.
        isEmpty = true;
        OnClear();
        Reset();
    }
    // Every slot inactive, the inactive list refilled in slot order.
    void Reset() {
        if (!isValid) return;
        // Both lists are still null when the first configuration reaches this through Clear, hence
        // the checks.
        if (actives) actives->Reset();
        if (inactives) {
            inactives->Reset();
            if (!isEmpty)
                for (const T& value : values) inactives->Add(value);
        }
        activeStates.assign(static_cast<size_t>(length), false);
        OnReset();
    }

    bool Activate(const T& value) { return SetByValue(value, true); }
    bool Deactivate(const T& value) { return SetByValue(value, false); }

    bool Contains(const T& queryValue) const {
        int32_t foundAtIndex;
        return Contains(queryValue, foundAtIndex);
    }
    bool Contains(const T& queryValue, int32_t& foundAtIndex) const {
        // A miss gives -1. After Clear the slots still hold default values, so isEmpty is tested
        // to keep a search for a default value from matching.
        foundAtIndex = (!isValid || isEmpty) ? -1 : IndexOfEqual(values, length, queryValue);
        return foundAtIndex >= 0;
    }
    bool ContainsNot(const T& queryValue) const { return !Contains(queryValue); }
    bool ContainsNot(const T& queryValue, int32_t& foundAtIndex) const {
        return !Contains(queryValue, foundAtIndex);
    }
    bool IsValidIndex(int32_t queryIndex) const {
        // Clear keeps length, so the emptiness test is what rejects every index on a cleared
        // array.
        return queryIndex >= 0 && IsNotEmpty() && queryIndex < length;
    }
    bool IsNotValidIndex(int32_t queryIndex) const { return !IsValidIndex(queryIndex); }

    Stored GetActives() { return actives->GetStored(); }
    Stored GetInactives() { return inactives->GetStored(); }
    bool CanGetRandomActive(T& randomActive) const { return actives->CanGetRandom(randomActive); }
    bool CanGetRandomInactive(T& randomInactive) const { return inactives->CanGetRandom(randomInactive); }
    T GetRandomActive() const { return actives->GetRandom(); }
    T GetRandomInactive() const { return inactives->GetRandom(); }

    virtual std::string ToString() const {
        if (isEmpty) return "Null";
        std::string text = HasActive() ? "Active: " + actives->ToString() : std::string();
        if (HasInactive()) text = ConcatListed(text, "Inactive: " + inactives->ToString());
        return AppendToString(text);
    }
    std::string ToString(bool includeBooleansString) const {
        // The flags follow in slot order and include paused slots, so they can show a state for a
        // value that neither state list holds.
        std::string text = ToString();
        if (!includeBooleansString) return text;
        std::string states;
        for (bool state : activeStates) states = ConcatListed(states, state ? "True" : "False");
        return text + "\n  " + states;
    }

protected:
    virtual std::string AppendToString(const std::string& text) const { return text; }
    virtual void OnClear() {}
    virtual void OnReset() {}
    // A paused slot keeps out of the state lists until it is unpaused.
    virtual bool IsPausedAt(int32_t /*index*/) const { return false; }

    // With no values the array is invalid and keeps its previous contents.
    void ConfigureActiveArray(const std::vector<T>& startingValues) {
        // Set before Clear, because Clear and the hooks it calls size their flags from the new
        // length.
        length = static_cast<int32_t>(startingValues.size());
        isValid = length > 0;
        Clear();
        if (isValid) {
            values = startingValues;
            // Clear has just set this to true; left so, every lookup by value would fail.
            isEmpty = false;
        }
        // New lists are needed because their capacity follows the new length. Every value starts
        // in the inactive list, matching the flags that Clear set to false.
        actives = std::make_unique<Dynarray<T>>(length);
        inactives = std::make_unique<Dynarray<T>>(length, startingValues);
    }

    // Passing preVerified as true skips the range check, and the vector accesses below are
    // unchecked, so the index must come from a successful lookup.
    bool SetByIndex(int32_t index, bool newState, bool preVerified) {
        if (!preVerified && IsNotValidIndex(index)) return false;
        // Returning false for an unchanged state also keeps a repeated Activate from adding the
        // value to the list twice.
        if (activeStates[index] == newState) return false;
        activeStates[index] = newState;
        // Only the flag changes for a paused slot, and the call still succeeds. With 5 paused
        // while active, Deactivate(5) returns true and touches no list; Unpause(5) then adds it to
        // the inactives.
        if (IsPausedAt(index)) return true;
        if (newState) {
            actives->Add(values[index]);
            inactives->Remove(values[index]);
        } else {
            inactives->Add(values[index]);
            actives->Remove(values[index]);
        }
        return true;
    }

    // Picks the list from the flag as it stands now, not as it was when the slot was paused.
    Dynarray<T>& ListOfState(int32_t index) { return activeStates[index] ? *actives : *inactives; }

    std::vector<T> values;
    std::vector<bool> activeStates;
    std::unique_ptr<Dynarray<T>> actives;
    std::unique_ptr<Dynarray<T>> inactives;

private:
    bool SetByValue(const T& value, bool newState) {
        int32_t foundAtIndex;
        if (!Contains(value, foundAtIndex)) return false;
        return SetByIndex(foundAtIndex, newState, true);
    }

    // Clear leaves isValid true and sets only isEmpty; isValid turns false only when configured
    // with no values.
    bool isValid = false;
    int32_t length = 0;
    bool isEmpty = false;
};

// Pausing leaves activeStates alone, so a paused value keeps its state and TotalActive and
// TotalInactive both leave it out.
template <class T>
class ActiveArrayAdv : public ActiveArray<T> {
    using Base = ActiveArray<T>;

public:
    // The base is first set up with no values, so this form's hooks run
    // during the second set-up.
    explicit ActiveArrayAdv(const std::vector<T>& startingValues) : Base(std::vector<T>{}) {
        ConfigureActiveAdvArray(startingValues);
    }

    bool HasPaused() const { return paused && paused->IsNotEmpty(); }
    bool AllPaused() const { return paused && paused->IsFull(); }
    bool NonePaused() const { return !paused || paused->IsEmpty(); }
    int32_t TotalPaused() const { return paused ? paused->Length() : 0; }

    bool Pause(const T& value) { return PauseByValue(value, true); }
    bool Unpause(const T& value) { return PauseByValue(value, false); }

protected:
    void ConfigureActiveAdvArray(const std::vector<T>& startingValues) {
        Base::ConfigureActiveArray(startingValues);
        // Built after the base set-up, with room for every slot to be paused at once.
        paused = std::make_unique<Dynarray<T>>(static_cast<int32_t>(startingValues.size()));
    }

    std::string AppendToString(const std::string& text) const override {
        return HasPaused() ? ConcatListed(text, "Paused: " + paused->ToString()) : text;
    }
    // Length() is already the new one here, so this resizes the pause flags as well as clearing
    // them.
    void OnClear() override { pauseStates.assign(static_cast<size_t>(Base::Length()), false); }
    // The first configuration's reset runs before the pause list exists.
    void OnReset() override {
        if (paused) paused->Reset();
        // Repeated here because Reset can be called without Clear, and it relists every value as
        // inactive, so no slot may stay paused.
        pauseStates.assign(static_cast<size_t>(Base::Length()), false);
    }
    bool IsPausedAt(int32_t index) const override {
        return index >= 0 && index < static_cast<int32_t>(pauseStates.size()) && pauseStates[index];
    }

private:
    bool PauseByValue(const T& value, bool newPauseState) {
        int32_t foundAtIndex;
        if (!Base::Contains(value, foundAtIndex)) return false;
        return PauseByIndex(foundAtIndex, newPauseState, true);
    }
    bool PauseByIndex(int32_t index, bool newPauseState, bool preVerified) {
        if (!preVerified && Base::IsNotValidIndex(index)) return false;
        // Refusing a repeated pause or unpause keeps the value from being listed twice.
        if (pauseStates[index] == newPauseState) return false;
        pauseStates[index] = newPauseState;
        const T& value = Base::values[index];
        if (newPauseState) {
            paused->Add(value);
            // Removes the value from the list of its current state; the unpause branch uses the
            // same lookup, which may by then name the other list.
            Base::ListOfState(index).Remove(value);
        } else {
            paused->Remove(value);
            Base::ListOfState(index).Add(value);
        }
        return true;
    }

    std::vector<bool> pauseStates;
    std::unique_ptr<Dynarray<T>> paused;
};

class ActiveCount : public ActiveArray<int32_t> {
public:
    ActiveCount(int32_t countUpTo, int32_t startCountingAt) : ActiveArray<int32_t>(std::vector<int32_t>{}) {
        // When CountOutArray gives no value, the empty fallback makes the array invalid, so
        // Activate and Deactivate return false.
        ConfigureActiveArray(CountOutArray(countUpTo, startCountingAt).value_or(std::vector<int32_t>{}));
    }
};

class ActiveAdvCount : public ActiveArrayAdv<int32_t> {
public:
    ActiveAdvCount(int32_t countUpTo, int32_t startCountingAt)
        : ActiveArrayAdv<int32_t>(std::vector<int32_t>{}) {
        // Goes through the advanced configure method, since the base one would leave the pause
        // list at the zero capacity it got from the empty first set-up.
        ConfigureActiveAdvArray(CountOutArray(countUpTo, startCountingAt).value_or(std::vector<int32_t>{}));
    }
};

}  // namespace game::ArrayUtils
