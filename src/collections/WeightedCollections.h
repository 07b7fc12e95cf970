#pragma once
// Weighted collections: a re-indexed collection in which a value added with
// weight w is stored once and its storage index is entered w times in a row
// at the end of the index list, so a uniformly drawn visible index picks the
// stored values in proportion to their weights. SmartAdd derives the weights
// from repetitions in an array (the level designer's rhythm periods raise a
// segment kind's weight by repeating it).

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "collections/ReIndexedCollections.h"
#include "framework/Debuger.h"

namespace game::ArrayUtils {

template <class T>
class ClassTypeWeightedCollection : public ClassTypeReIndexedCollection<T> {
    using Base = ClassTypeSmartCollectionLight<T>;
    using ReIndexed = ClassTypeReIndexedCollectionLight<T>;

public:
    using ClassTypeReIndexedCollection<T>::Add;

    // Stores the value (again, with its own run, when an equal one is stored)
    // and returns its storage index; a weight below 1 stores nothing and
    // returns -1, a negative one also logs.
    int32_t Add(const T& value, int32_t weights) {
        if (weights < 0) {
            Debuger::LogError(Base::ClassCode + ": Input error: received invalid value of " +
                              std::to_string(weights) + " for weights in " + Base::ClassName +
                              ".Add() - please enter a value of 1 or more");
            return -1;
        }
        if (weights == 0) return -1;
        int32_t storageIndex = Add(value);
        ReIndexed::AppendVisibleIndexes(storageIndex, weights - 1);
        return storageIndex;
    }

    // Stores each distinct value of the array, in the order of its first
    // occurrence, with its number of occurrences as weight; returns the
    // number of distinct values. Values stored before are not merged.
    int32_t SmartAdd(const std::vector<T>& values) {
        std::vector<std::pair<size_t, int32_t>> firstOccurrenceAndCount;
        firstOccurrenceAndCount.reserve(values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            bool counted = false;
            for (auto& [first, count] : firstOccurrenceAndCount) {
                if (ElementEquals(static_cast<const T&>(values[first]), static_cast<const T&>(values[i]))) {
                    ++count;
                    counted = true;
                    break;
                }
            }
            if (!counted) firstOccurrenceAndCount.emplace_back(i, 1);
        }
        for (const auto& [first, count] : firstOccurrenceAndCount) Add(values[first], count);
        return static_cast<int32_t>(firstOccurrenceAndCount.size());
    }

    using ReIndexed::ToString;
    // Each value as often as its weight.
    std::string ToString(std::string_view entryFormat) override {
        return Base::ArrayToString(entryFormat, false);
    }

protected:
    ClassTypeWeightedCollection() = default;

    void OnAdd(int32_t indexAdded, bool addedToEnd) override {
        if (!addedToEnd) ReIndexed::RaiseStorageIndexesFrom(indexAdded);
        ReIndexed::AppendVisibleIndexes(indexAdded, 1);
    }
};

template <class T>
class WeightedList : public ClassTypeWeightedCollection<T> {
    using Base = ClassTypeSmartCollectionLight<T>;

public:
    static constexpr const char* classCode = "WTLT";
    static constexpr const char* className = "Weighted List";
    static constexpr bool startFull = false;

    WeightedList() { Base::InitializeSmartCollection(startFull, classCode, className); }
    explicit WeightedList(int32_t startingSize) {
        Base::InitializeSmartCollection(startingSize, startFull, classCode, className);
    }
    explicit WeightedList(const std::vector<T>& startingValues) {
        Base::InitializeSmartCollection(startFull, classCode, className);
        this->SmartAdd(startingValues);
    }
};

}  // namespace game::ArrayUtils
