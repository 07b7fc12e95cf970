#pragma once
// Re-indexed collections keep their values in the base's storage and, beside
// it, an index list with one entry per visible index holding the storage
// index of the value seen there. The indexer reads and writes by visible
// index; the base's searches and removals keep working on storage indexes.
//
// GeniList stores each distinct value once: adding a value already stored only
// gives it one more visible index, so the visible indexes are the sequence of
// all additions (the world themes map each textured material to its texture
// this way, and materials sharing a texture share one stored entry).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collections/Lists.h"

namespace game::ArrayUtils {

template <class T>
class ClassTypeReIndexedCollectionLight : public ClassTypeSmartCollectionLight<T> {
    using Base = ClassTypeSmartCollectionLight<T>;

public:
    // The number of visible indexes. The index list outlives a clear, so this
    // keeps counting the visible indexes of before it until the next add.
    int32_t Length() const override { return indexList ? indexList->Length() : 0; }
    int32_t LengthReal() const { return Base::length; }

    using Base::ToString;
    std::string ToString(bool showRealEntries) { return Base::ArrayToString({}, showRealEntries); }
    std::string ToString(bool showRealEntries, std::string_view entryFormat) {
        return Base::ArrayToString(entryFormat, showRealEntries);
    }
    // A text literal is an entry format, not a flag.
    std::string ToString(const char* entryFormat) { return ToString(std::string_view(entryFormat)); }

protected:
    ClassTypeReIndexedCollectionLight() = default;

    void OnInitialize(const std::vector<T>* startingValues) override {
        indexList = startingValues
                        ? std::make_unique<List<int32_t>>(static_cast<int32_t>(startingValues->size()))
                        : std::make_unique<List<int32_t>>();
    }
    void AdjustIndex(int32_t& index) override { ReIndex(index); }

    // Removed storage indexes lose their visible indexes, and the storage
    // indexes above the removed run come down by its length.
    void OnContract(int32_t indexRemoved, int32_t totalRemoved) override {
        if (!indexList) return;
        int32_t endRemoved = indexRemoved + totalRemoved;
        for (int32_t i = indexList->Length() - 1; i >= 0; --i) {
            int32_t storageIndex = indexList->Item(i);
            if (storageIndex >= indexRemoved && storageIndex < endRemoved)
                indexList->RemoveAt(i);
            else if (storageIndex >= endRemoved)
                indexList->SetItem(i, storageIndex - totalRemoved);
        }
    }

    // Visible index to storage index, through the index list's own indexer:
    // a visible index that does not exist logs the index list's error and
    // maps to storage index 0.
    virtual void ReIndex(int32_t& index) {
        if (indexList) index = indexList->Item(index);
    }

    // An inserted value pushes the storage indexes at and above it up one.
    void RaiseStorageIndexesFrom(int32_t insertedIndex) {
        for (int32_t i = 0; i < indexList->Length(); ++i) {
            int32_t storageIndex = indexList->Item(i);
            if (storageIndex >= insertedIndex) indexList->SetItem(i, storageIndex + 1);
        }
    }

    void AppendVisibleIndexes(int32_t indexAdded, int32_t numberOfTimesToAdd) {
        for (int32_t i = 0; i < numberOfTimesToAdd; ++i) indexList->Add(indexAdded);
    }

    std::unique_ptr<List<int32_t>> indexList;
};

// Add returns the storage index; the derived add hook gives the visible
// ones. Insert takes a storage index.
template <class T>
class ClassTypeReIndexedCollection : public PublicAdds<ClassTypeReIndexedCollectionLight<T>> {
protected:
    ClassTypeReIndexedCollection() = default;
};

template <class T>
class GeniList : public ClassTypeReIndexedCollectionLight<T> {
    using Base = ClassTypeSmartCollectionLight<T>;
    using ReIndexed = ClassTypeReIndexedCollectionLight<T>;

public:
    static constexpr const char* classCode = "GNLT";
    static constexpr const char* className = "Genius List";
    static constexpr bool startFull = false;

    GeniList() { Base::InitializeSmartCollection(startFull, classCode, className); }
    explicit GeniList(int32_t startingSize) {
        Base::InitializeSmartCollection(startingSize, startFull, classCode, className);
    }
    // The values are stored as given, equal ones separately, and each gets
    // the visible index of its place.
    explicit GeniList(const std::vector<T>& startingValues) {
        Base::InitializeSmartCollection(startingValues, startFull, classCode, className);
        for (int32_t i = 0; i < static_cast<int32_t>(startingValues.size()); ++i)
            ReIndexed::AppendVisibleIndexes(i, 1);
    }

    // Adds one visible index for the value, storing it only when no equal
    // value is stored. Returns LastIndex: the storage index of the most
    // recently stored value, which is the value's own index only when it was
    // stored now or is the last one stored.
    int32_t Add(const T& value) {
        int32_t foundAtIndex;
        if (Base::Contains(value, foundAtIndex))
            ReIndexed::AppendVisibleIndexes(foundAtIndex, 1);
        else
            Base::AddEntry(value);
        return Base::LastIndex();
    }

    using ReIndexed::ToString;
    // One entry per visible index.
    std::string ToString(std::string_view entryFormat) override {
        return Base::ArrayToString(entryFormat, false);
    }

protected:
    void OnAdd(int32_t indexAdded, bool addedToEnd) override {
        if (!addedToEnd) ReIndexed::RaiseStorageIndexesFrom(indexAdded);
        ReIndexed::AppendVisibleIndexes(indexAdded, 1);
    }
};

}  // namespace game::ArrayUtils
