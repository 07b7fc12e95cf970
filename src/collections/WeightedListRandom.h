#pragma once
// A weighted list that hands out random stored values in proportion to their
// weights. GetRandomNext also avoids the values it returned most recently: it
// remembers their storage indexes in a small sliding buffer and draws again,
// then searches onward, until it finds one that is not remembered.
//
// This list picks the track's segments. It draws from the shared seeded
// random source, which is reseeded at every run start, so a world repeats
// only if every call consumes exactly the same number of values in the same
// order. Per GetRandomNext: none on an empty list; one per attempt of the
// random phase (1 to L, L the total weight); none in the probe phase; one more
// in the fallback. Change any of it and every run differs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collections/NumericCollections.h"
#include "collections/WeightedCollections.h"
#include "framework/Debuger.h"
#include "numeric/MathUtilsIndexing.h"
#include "numeric/MathUtilsRounding.h"
#include "numeric/Randomizer.h"

namespace game::ArrayUtils {

template <class T>
class WeightedListRandom : public ClassTypeWeightedCollection<T> {
    using Base = ClassTypeSmartCollectionLight<T>;
    using ReIndexed = ClassTypeReIndexedCollectionLight<T>;

public:
    static constexpr const char* classCode = "WTLR";
    static constexpr const char* className = "Weighted List Random";
    static constexpr bool startFull = false;

    WeightedListRandom() { Base::InitializeSmartCollection(startFull, classCode, className); }
    explicit WeightedListRandom(int32_t startingSize) {
        Base::InitializeSmartCollection(startingSize, startFull, classCode, className);
    }
    WeightedListRandom(int32_t startingSize, int32_t previousSize_) : previousSize(previousSize_) {
        Base::InitializeSmartCollection(startingSize, startFull, classCode, className);
    }
    explicit WeightedListRandom(const std::vector<T>& startingValues) {
        Base::InitializeSmartCollection(startFull, classCode, className);
        this->SmartAdd(startingValues);
    }

    // A weighted random value whose storage index was not among the last
    // results, when there is one; the result is remembered.
    T GetRandomNext() {
        if (IsWithoutEntries()) {
            Debuger::LogError(
                "ARUT.WTRN: ERROR: Attempt to GetRandomNext() from WeightedListRandom BEFORE any entries "
                "were "
                "added.  Returning default " +
                DefaultText());
            return T{};
        }
        const int32_t totalWeight = ReIndexed::Length();
        int32_t visibleIndex = -1;
        int32_t storageIndex = -1;
        bool accepted = false;
        for (int32_t attempt = 0; attempt < totalWeight && !accepted; ++attempt) {
            visibleIndex = GetRandomIndexPreverified(storageIndex);
            accepted = previous->ContainsNot(storageIndex);
        }
        // Probe onward from the last drawn position without drawing; the
        // position itself was tested already.
        for (int32_t step = 1; step < totalWeight && !accepted; ++step) {
            int32_t probed = MathUtils::Indexed(visibleIndex + step, totalWeight);
            int32_t probedStorage = ReIndexed::indexList->Item(probed);
            if (previous->ContainsNot(probedStorage)) {
                visibleIndex = probed;
                storageIndex = probedStorage;
                accepted = true;
            }
        }
        if (!accepted) {
            Debuger::LogWarning(
                "ARUT.WTRN: ERROR: Unable to GetRandomNext() entry for WeightedListRandom, as there are "
                "apparently "
                "NO available entries that have not recently been returned\n  Total entries: " +
                std::to_string(ReIndexed::LengthReal()) + "\n  Total previous tracked indexes: " +
                std::to_string(previous->Length()) + "\n  Entries: " + ReIndexed::ToString(true) +
                "\n  Previously tracked indexes: " + previous->ToString());
            visibleIndex = GetRandomIndexPreverified(storageIndex);
        }
        previous->Add(storageIndex);
        return Base::Get(visibleIndex);
    }

    // A weighted random value; the memory is neither read nor changed.
    T GetRandom() {
        int32_t indexOfEntry;
        return GetRandom(indexOfEntry);
    }
    T GetRandom(int32_t& indexOfEntry) {
        if (IsWithoutEntries()) {
            indexOfEntry = -1;
            Debuger::LogError(
                "ARUT.WTRN: ERROR: Attempt to GetRandom() from WeightedListRandom BEFORE any entries were "
                "added.  "
                "Returning default " +
                DefaultText());
            return T{};
        }
        int32_t storageIndex;
        indexOfEntry = GetRandomIndexPreverified(storageIndex);
        return Base::Get(indexOfEntry);
    }
    int32_t GetRandomIndex() {
        if (IsWithoutEntries()) {
            Debuger::LogError(
                "ARUT.WTRN: ERROR: Attempt to GetRandomIndex() from WeightedListRandom BEFORE any entries "
                "were "
                "added.  Returning index of -1 instead");
            return -1;
        }
        int32_t storageIndex;
        return GetRandomIndexPreverified(storageIndex);
    }

    // Forgets the recent results; before the first set-up there is nothing
    // to forget.
    void ClearPrevious() {
        if (previous) previous->Clear();
    }

protected:
    // Every set-up replaces the index list and the memory; the memory keeps
    // its size across clears.
    void OnInitialize(const std::vector<T>* /*startingValues*/) override {
        ReIndexed::indexList = std::make_unique<List<int32_t>>();
        if (!previousSize) previousSize = MathUtils::HalfIntCeiled(Base::startingSize);
        previous = std::make_unique<Buffer<int32_t>>(*previousSize);
    }

private:
    // No value to draw (a list whose index list is empty counts as empty too).
    bool IsWithoutEntries() const { return Base::isEmpty || ReIndexed::Length() < 1; }

    // One draw of the shared source over the visible indexes (L, the total
    // weight; the storage's own length would count each value once):
    // visible index (L - 1 + 0.4) * r truncated, so the last unit of weight
    // comes up less often. The caller has made sure the list is not empty.
    int32_t GetRandomIndexPreverified(int32_t& trueIndex) {
        int32_t visibleIndex = Randomizer::GetRandomIndex(ReIndexed::Length());
        trueIndex = ReIndexed::indexList->Item(visibleIndex);
        return visibleIndex;
    }

    std::string DefaultText() { return TypeName<T>() + " value of '" + ElementToString(T{}) + "' instead"; }

    std::unique_ptr<Buffer<int32_t>> previous;
    std::optional<int32_t> previousSize;
};

}  // namespace game::ArrayUtils
