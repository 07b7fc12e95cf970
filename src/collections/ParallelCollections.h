#pragma once
// Parallel collections: every entry carries a parallel value of another type,
// kept in a SmartCollection that follows each change of the entries through
// the base's hooks. A new or inserted entry gets the default parallel value at
// its own index, a write resets it, removals and clears take it along. The
// grid form addresses its cells through a MultiIndexer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "collections/Lists.h"
#include "collections/MultiIndexer.h"
#include "numeric/IntPair.h"

namespace game::ArrayUtils {

// A cell of a grid named by one flat index or by one index per dimension (an
// int array, a pair or a trio). A flat index addresses the entries directly;
// the other forms are resolved by the grid's indexer.
class CellAddress {
public:
    CellAddress(int32_t singleIndex) : address(singleIndex) {}
    CellAddress(std::vector<int32_t> indices) : address(std::move(indices)) {}
    CellAddress(MathUtils::IntPair indices) : address(indices.ToArray()) {}
    CellAddress(MathUtils::IntTrio indices) : address(indices.ToArray()) {}

    // The flat index, or none after the indexer logged why the indices
    // name no cell.
    std::optional<int32_t> Resolve(const MultiIndexer& indexer) const {
        if (const int32_t* single = std::get_if<int32_t>(&address)) return *single;
        int32_t singleIndex;
        if (indexer.CanGetIndex(std::get<std::vector<int32_t>>(address), singleIndex)) return singleIndex;
        return std::nullopt;
    }

private:
    std::variant<int32_t, std::vector<int32_t>> address;
};

template <class T, class U>
class ClassTypeParallelCollectionLight : public ClassTypeSmartCollectionLight<T> {
    using Base = ClassTypeSmartCollectionLight<T>;

public:
    // "Null", "Empty", or every entry as "{entry} : {parallel value}".
    std::string ToString() override {
        std::string returnString;
        if (!Base::CanReturnString(returnString)) return returnString;
        std::string text = EntryToString(0);
        for (int32_t i = 1; i < Base::Length(); ++i) text += ", " + EntryToString(i);
        return text;
    }
    using Base::ToString;

protected:
    ClassTypeParallelCollectionLight() = default;

    // The parallel store exists before the base set-up, whose first clear
    // reaches it through OnClear.
    void InitializeParallelCollection(bool startFull, std::string classCode, std::string className) {
        parallels = std::make_unique<SmartCollection<U>>(startFull);
        Base::InitializeSmartCollection(startFull, std::move(classCode), std::move(className));
    }
    void InitializeParallelCollection(int32_t startingSize, bool startFull, std::string classCode,
                                      std::string className) {
        parallels = std::make_unique<SmartCollection<U>>(startingSize, startFull);
        Base::InitializeSmartCollection(startingSize, startFull, std::move(classCode), std::move(className));
    }
    // Starting values always come with a full parallel store of their count.
    void InitializeParallelCollection(const std::vector<T>& startingValues, bool startFull,
                                      std::string classCode, std::string className) {
        parallels = std::make_unique<SmartCollection<U>>(static_cast<int32_t>(startingValues.size()), true);
        Base::InitializeSmartCollection(startingValues, startFull, std::move(classCode),
                                        std::move(className));
    }

    void SetParallel(int32_t index, const U& parallelValue) { parallels->SetItem(index, parallelValue); }
    U GetParallel(int32_t index) { return parallels->Item(index); }

    using Base::EntryToString;
    std::string EntryToString(int32_t index) {
        const T* entry = index >= 0 && index < Base::size() ? &(*Base::values)[index] : nullptr;
        return (entry ? ElementToString(*entry) : std::string()) + " : " +
               ElementToString(GetParallel(index));
    }

    void OnClear(bool removeEntries) override { parallels->Clear(removeEntries); }
    void OnChange(int32_t indexToChange, const T& /*newValue*/) override {
        parallels->SetItem(indexToChange, U{});
    }
    void OnAdd(int32_t indexAdded, bool addedToEnd) override {
        if (addedToEnd)
            parallels->Add(U{});
        else
            parallels->Insert(indexAdded, U{});
    }
    void OnContract(int32_t indexRemoved, int32_t totalRemoved) override {
        parallels->Contract(indexRemoved, totalRemoved);
    }

    std::unique_ptr<SmartCollection<U>> parallels;
};

template <class T, class U>
class ClassTypeParallelCollection : public PublicAdds<ClassTypeParallelCollectionLight<T, U>> {
protected:
    ClassTypeParallelCollection() = default;

    int32_t AddBoth(const T& value, const U& parallelValue) {
        int32_t index = this->Add(value);
        this->SetParallel(index, parallelValue);
        return index;
    }
};

template <class T, class U>
class ClassTypeParallelMultiCollection : public ClassTypeParallelCollectionLight<T, U> {
    using Base = ClassTypeSmartCollectionLight<T>;
    using Parallel = ClassTypeParallelCollectionLight<T, U>;

public:
    using Base::Item;
    using Base::SetItem;
    T Item(const CellAddress& indices) {
        std::optional<int32_t> single = Resolve(indices);
        return single ? Base::Get(*single) : T{};
    }
    // Writing a cell resets its parallel value.
    void SetItem(const CellAddress& indices, const T& value) {
        if (std::optional<int32_t> single = Resolve(indices)) Base::Set(*single, value);
    }
    int32_t ToIndex(const std::vector<int32_t>& indices) const { return indexer->ToIndex(indices); }
    std::vector<int32_t> ToIndices(int32_t singleIndex) const { return indexer->ToIndices(singleIndex); }

    // The cells in rows: ", " inside a row, a line break per dimension that
    // starts again at 0.
    std::string ToString() override {
        std::string returnString;
        if (!Base::CanReturnString(returnString)) return returnString;
        return indexer->GridToString(
            [this](int32_t singleIndex) { return Parallel::EntryToString(singleIndex); });
    }
    using Base::ToString;

protected:
    ClassTypeParallelMultiCollection() = default;

    void InitializeParallelMultiCollection(std::vector<int32_t> dimensions, bool startFull,
                                           std::string classCode, std::string className) {
        indexer = std::make_unique<MultiIndexer>(std::move(dimensions));
        Parallel::InitializeParallelCollection(indexer->Size(), startFull, std::move(classCode),
                                               std::move(className));
    }
    void InitializeParallelMultiCollection(MathUtils::IntPair dimensions, bool startFull,
                                           std::string classCode, std::string className) {
        InitializeParallelMultiCollection(dimensions.ToArray(), startFull, std::move(classCode),
                                          std::move(className));
    }
    void InitializeParallelMultiCollection(MathUtils::IntTrio dimensions, bool startFull,
                                           std::string classCode, std::string className) {
        InitializeParallelMultiCollection(dimensions.ToArray(), startFull, std::move(classCode),
                                          std::move(className));
    }

    bool CanGetIndex(const std::vector<int32_t>& indices, int32_t& singleIndex) const {
        return indexer->CanGetIndex(indices, singleIndex);
    }
    std::optional<int32_t> Resolve(const CellAddress& address) const { return address.Resolve(*indexer); }

    std::unique_ptr<MultiIndexer> indexer;
};

}  // namespace game::ArrayUtils
