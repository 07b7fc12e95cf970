/*
 * Gives three collection shapes, a fixed array, a growable list and a multi-dimensional grid, a
 * yes-or-no mark beside each entry. The marks live in the parallel store of the base class, and
 * the flag methods here are thin wrappers over its SetParallel and GetParallel. The grid first
 * resolves its indices to one flat index and touches the store only if that succeeds. The
 * intermediate classes have protected constructors that set nothing up; each concrete class runs
 * the base initializer in its constructor, which has to happen before any other use.
 */
#pragma once
// Flagged collections: parallel collections whose parallel value is one bool
// per entry. A new entry's flag is false, a write resets it, removals take it
// along. A bad index is reported by the flag store itself ("SMCL").

#include <cstdint>
#include <string>
#include <vector>

#include "collections/ParallelCollections.h"

namespace game::ArrayUtils {

// The flag operations over an entry index, shared by the light and the
// growable flagged collections.
template <class ParallelBase>
class BooleanedOperations : public ParallelBase {
public:
    void Flag(int32_t index) { FlagAs(true, index); }
    void FlagAs(bool trueOrFalse, int32_t index) { this->SetParallel(index, trueOrFalse); }
    bool IsTrue(int32_t index) { return this->GetParallel(index); }
    // Defined as the negation of IsTrue, so exactly one of the two answers true for a given index,
    // including one the store rejects.
    bool IsFalse(int32_t index) { return !IsTrue(index); }

protected:
    BooleanedOperations() = default;
};

// Has no add that takes a flag: entries are flagged by index after they are in place.
template <class T>
class ClassTypeBooleanedCollectionLight
    : public BooleanedOperations<ClassTypeParallelCollectionLight<T, bool>> {
protected:
    ClassTypeBooleanedCollectionLight() = default;
};

template <class T>
class ClassTypeBooleanedCollection : public BooleanedOperations<ClassTypeParallelCollection<T, bool>> {
public:
    using BooleanedOperations<ClassTypeParallelCollection<T, bool>>::Add;
    // Stores the value and its flag in one call. The using-declaration above is needed because
    // this overload would otherwise hide the inherited Add functions.
    void Add(const T& value, bool flag) { this->AddBoth(value, flag); }

protected:
    ClassTypeBooleanedCollection() = default;
};

// Does not share BooleanedOperations, because its flag methods take a CellAddress that may name no
// cell, so each must resolve it before reaching the flags.
template <class T>
class ClassTypeBooleanedMultiCollection : public ClassTypeParallelMultiCollection<T, bool> {
public:
    void Flag(const CellAddress& indices) { FlagAs(true, indices); }
    void FlagAs(bool trueOrFalse, const CellAddress& indices) {
        // An address that does not resolve leaves the flags as they are; the caller gets no result
        // to tell it so.
        if (auto single = this->Resolve(indices)) this->SetParallel(*single, trueOrFalse);
    }
    bool IsTrue(const CellAddress& indices) {
        auto single = this->Resolve(indices);
        // The test on the left keeps GetParallel from being reached without an index, so an
        // unresolved address reads as not flagged.
        return single && this->GetParallel(*single);
    }
    // Also true for an address that names no cell, so a true result alone does not prove that the
    // cell exists.
    bool IsFalse(const CellAddress& indices) { return !IsTrue(indices); }

protected:
    ClassTypeBooleanedMultiCollection() = default;
};

template <class T>
class BooleanedArray : public ClassTypeBooleanedCollectionLight<T> {
public:
    static constexpr const char* classCode = "BLAR";
    static constexpr const char* className = "Booleaned Array";
    static constexpr bool startFull = true;

    explicit BooleanedArray(int32_t length) {
        this->InitializeParallelCollection(length, startFull, classCode, className);
    }
    explicit BooleanedArray(const std::vector<T>& startingValues) {
        this->InitializeParallelCollection(startingValues, startFull, classCode, className);
    }
};

// Starts without entries even when given a starting size, since startFull is false; given values
// become its first entries.
template <class T>
class BooleanedList : public ClassTypeBooleanedCollection<T> {
public:
    static constexpr const char* classCode = "BLLI";
    static constexpr const char* className = "Booleaned List";
    static constexpr bool startFull = false;

    BooleanedList() { this->InitializeParallelCollection(startFull, classCode, className); }
    explicit BooleanedList(int32_t startingSize) {
        this->InitializeParallelCollection(startingSize, startFull, classCode, className);
    }
    explicit BooleanedList(const std::vector<T>& startingValues) {
        this->InitializeParallelCollection(startingValues, startFull, classCode, className);
    }
};

template <class T>
class BooleanedMultiArray : public ClassTypeBooleanedMultiCollection<T> {
public:
    static constexpr const char* classCode = "BLMA";
    static constexpr const char* className = "Booleaned Multi-Dimensional Array";
    static constexpr bool startFull = true;

    explicit BooleanedMultiArray(std::vector<int32_t> dimensions) {
        this->InitializeParallelMultiCollection(std::move(dimensions), startFull, classCode, className);
    }
    explicit BooleanedMultiArray(MathUtils::IntPair dimensions) {
        this->InitializeParallelMultiCollection(dimensions, startFull, classCode, className);
    }
    explicit BooleanedMultiArray(MathUtils::IntTrio dimensions) {
        this->InitializeParallelMultiCollection(dimensions, startFull, classCode, className);
    }
};

}  // namespace game::ArrayUtils
