#pragma once
// The base of the smart collections: a storage that grows by exactly one slot
// whenever an entry is added to a full collection, a count of the entries in
// use, four state flags, and a class code and display name carried by every
// error text. Derived collections customise it through the virtual hooks.
//
// Rules callers rely on:
//   - Nothing throws. Bad reads and inserts log through Debuger (their texts
//     built only while its log is on) and use the element default; bad
//     writes go to the engine's error log ungated.
//   - The capacity is observable (ToArray's size, IsFull, leftovers in slots
//     past the length): growth is capacity + 1, removals never shrink, and
//     vacated slots keep their old contents.
//   - ToArray hands out the storage itself through a shared handle, so writes
//     through it change the collection and a handle taken before a growth
//     stays valid (it keeps the old storage alive).
//   - A clear drops the entries; the next set-up starts from default entries
//     again, in the storage the clear let go of when no handed-out array
//     shares it.
//   - The set-up runs hooks, and C++ dispatches only to the classes already
//     built: each concrete class calls InitializeSmartCollection from its own
//     constructor body, after its members exist.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/CollectionElement.h"
#include "engine/core/Log.h"
#include "framework/Debuger.h"
#include "numeric/MathUtilsBounds.h"

namespace game::ArrayUtils {

template <class T>
class ClassTypeSmartCollectionLight {
public:
    enum class Function : int32_t { Get = 0, GetKey = 1, Set = 2, SetKey = 3, Insert = 4 };

    using Storage = std::vector<T>;
    using StorageHandle = std::shared_ptr<Storage>;

    static constexpr std::string_view defaultNumericToStringFormat = "0.00f";
    static constexpr int32_t defaultStartingSize = 1;

    virtual ~ClassTypeSmartCollectionLight() = default;
    ClassTypeSmartCollectionLight(const ClassTypeSmartCollectionLight&) = delete;
    ClassTypeSmartCollectionLight& operator=(const ClassTypeSmartCollectionLight&) = delete;
    ClassTypeSmartCollectionLight(ClassTypeSmartCollectionLight&&) = default;
    ClassTypeSmartCollectionLight& operator=(ClassTypeSmartCollectionLight&&) = default;

    bool IsEmpty() const { return isEmpty; }
    bool IsFull() const { return isFull; }
    bool IsNotEmpty() const { return !isEmpty; }
    bool IsNotFull() const { return !isFull; }
    int32_t LastIndex() const { return length - 1; }
    virtual int32_t Length() const { return length; }

    // The indexer: reads initialise the collection, writes go through Set.
    T operator[](int32_t index) { return Get(index); }
    T Item(int32_t index) { return Get(index); }
    void SetItem(int32_t index, const T& value) { Set(index, value); }

    // Callers test IsNotEmpty first; an empty collection answers the default.
    T First() const { return length > 0 ? (*values)[0] : T{}; }
    T Last() const { return length > 0 ? (*values)[length - 1] : T{}; }

    // The storage itself (as long as the capacity), or none.
    StorageHandle ToArray() const { return isInitialized ? values : nullptr; }

    void FillWith(const T& value) {
        if (isInitialized) {
            int32_t capacity = std::max(startingSize, size());
            if (size() < capacity) values->resize(static_cast<size_t>(capacity));
            length = capacity;
        } else {
            Initialize();
            length = startingSize;
        }
        for (int32_t i = 0; i < length; ++i) (*values)[i] = value;
        isEmpty = false;
        isFull = true;
    }

    // Makes room for `count` entries ahead, for the next set-up to take as
    // it takes the storage a clear kept: nothing observable changes, and a
    // collection made with its owner (a pooled object) then fills without
    // allocating during play.
    void ReserveSpare(size_t count) {
        if (!spare) spare = std::make_shared<Storage>();
        spare->reserve(count);
    }

    void Clear() { EnactClear(true); }
    void Reset() { EnactClear(false); }
    void Extend() { TryEnactExtend(std::nullopt); }

    // Removals: none of them logs, none initialises. A run that does not fit
    // is cut to the entries in use; a count below 1 removes nothing.
    void Remove(const T& value) {
        int32_t foundAtIndex;
        if (Contains(value, foundAtIndex)) EnactContract(foundAtIndex, 1);
    }
    void RemoveAt(int32_t index) {
        if (IsValid(index)) EnactContract(index, 1);
    }
    void RemoveAt(int32_t index, int32_t totalToRemove) {
        if (!IsValid(index) || totalToRemove < 1) return;
        EnactContract(index, std::min(totalToRemove, length - index));
    }
    void RemoveLast() {
        if (isInitialized) EnactContract(length - 1, 1);
    }
    void RemoveLast(int32_t totalEntriesToRemove) {
        if (!isInitialized || totalEntriesToRemove < 1) return;
        if (totalEntriesToRemove < length)
            EnactContract(length - totalEntriesToRemove, totalEntriesToRemove);
        else
            EnactClear(true);
    }
    void RemoveFirst() {
        if (isInitialized) EnactContract(0, 1);
    }
    void RemoveFirst(int32_t totalEntriesToRemove) {
        if (!isInitialized || totalEntriesToRemove < 1) return;
        if (totalEntriesToRemove < length)
            EnactContract(0, totalEntriesToRemove);
        else
            EnactClear(true);
    }
    void RemoveConsequetive(const T& value) {
        int32_t firstIndex, totalConsequetiveFound;
        if (ContainsConsequetive(value, firstIndex, totalConsequetiveFound))
            RemoveAt(firstIndex, totalConsequetiveFound);
    }

    // Searches: linear from index 0 over the entries in use; never log.
    bool Contains(const T& value) const {
        int32_t foundAtIndex;
        return Contains(value, foundAtIndex);
    }
    bool Contains(const T& value, int32_t& foundAtIndex) const {
        foundAtIndex = (isEmpty || !isInitialized) ? -1 : IndexOfEqual(*values, length, value);
        return foundAtIndex >= 0;
    }
    bool ContainsNot(const T& value) const { return !Contains(value); }
    bool ContainsNot(const T& value, int32_t& foundAtIndex) const { return !Contains(value, foundAtIndex); }
    bool Contains(const T& value, int32_t& firstIndex, int32_t& totalFound) const {
        totalFound = TotalOf(value, firstIndex);
        return totalFound != 0;
    }
    bool ContainsNot(const T& value, int32_t& firstIndex, int32_t& totalFound) const {
        return !Contains(value, firstIndex, totalFound);
    }
    bool ContainsConsequetive(const T& value, int32_t& firstIndex, int32_t& totalConsequetiveFound) const {
        totalConsequetiveFound = TotalConsequetiveOf(value, firstIndex);
        return totalConsequetiveFound != 0;
    }
    bool ContainsNotConsequetive(const T& value, int32_t& firstIndex, int32_t& totalConsequetiveFound) const {
        return !ContainsConsequetive(value, firstIndex, totalConsequetiveFound);
    }
    bool ContainsAll(const std::vector<T>& queryValues) const {
        if (queryValues.empty()) return false;
        for (const T& value : queryValues)
            if (!Contains(value)) return false;
        return true;
    }
    bool ContainsNotAll(const std::vector<T>& queryValues) const { return !ContainsAll(queryValues); }
    bool ContainsAny(const std::vector<T>& queryValues) const {
        for (const T& value : queryValues)
            if (Contains(value)) return true;
        return false;
    }
    bool ContainsNotAny(const std::vector<T>& queryValues) const { return !ContainsAny(queryValues); }
    bool ContainsIndex(int32_t index) const { return isInitialized && index >= 0 && index < length; }
    bool ContainsNotIndex(int32_t index) const { return !ContainsIndex(index); }

    int32_t TotalOf(const T& value) const {
        int32_t firstIndex;
        return TotalOf(value, firstIndex);
    }
    int32_t TotalOf(const T& value, int32_t& firstIndex) const {
        return CountTotalOf(value, false, firstIndex);
    }
    int32_t TotalConsequetiveOf(const T& value) const {
        int32_t firstIndex;
        return TotalConsequetiveOf(value, firstIndex);
    }
    int32_t TotalConsequetiveOf(const T& value, int32_t& firstIndex) const {
        return CountTotalOf(value, true, firstIndex);
    }
    int32_t IndexOf(const T& value) const {
        int32_t foundAtIndex;
        Contains(value, foundAtIndex);
        return foundAtIndex;
    }

    // The entry listing: "Null" before set-up, "Empty" without entries, else
    // the entries joined by ", ". The format is handed on but changes nothing.
    virtual std::string ToString(std::string_view entryFormat) { return ArrayToString(entryFormat, true); }
    virtual std::string ToString() { return ToString(std::string_view{}); }

protected:
    ClassTypeSmartCollectionLight() = default;

    int32_t size() const { return values ? static_cast<int32_t>(values->size()) : 0; }
    bool isNotInitialized() const { return !isInitialized; }

    // --- hooks ---
    virtual void PreInitialize() {}
    virtual void OnInitialize(const std::vector<T>* /*startingValues*/) {}
    virtual void PreClear(bool /*removeEntries*/) {}
    virtual void OnClear(bool /*removeEntries*/) {}
    virtual void PreChange(int32_t /*indexToChange*/, const T& /*newValue*/) {}
    virtual void OnChange(int32_t /*indexToChange*/, const T& /*newValue*/) {}
    virtual void AdjustIndex(int32_t& /*index*/) {}
    virtual void OnAdd(int32_t /*indexAdded*/, bool /*adedToEnd*/) {}
    virtual void OnExtend(std::optional<int32_t> /*indexInserted*/) {}
    virtual void OnContract(int32_t /*indexRemoved*/, int32_t /*totalRemoved*/) {}
    virtual bool ShouldExtend() { return true; }

    // --- set-up ---
    void InitializeSmartCollection(int32_t startingSize_, const std::vector<T>* startingValues,
                                   bool startFull, std::string classCode, std::string className) {
        PreInitialize();
        ClassCode = std::move(classCode);
        ClassName = std::move(className);
        StartFull = startFull;
        EnactClear(false);
        if (startingValues != nullptr) {
            startingSize = MathUtils::MaxInt(startingSize_, static_cast<int32_t>(startingValues->size()));
            InitializeWith(*startingValues);
        } else {
            startingSize = startingSize_;
            if (StartFull) Initialize();
        }
    }
    void InitializeSmartCollection(bool startFull, std::string classCode, std::string className) {
        InitializeSmartCollection(defaultStartingSize, nullptr, startFull, std::move(classCode),
                                  std::move(className));
    }
    void InitializeSmartCollection(int32_t startingSize_, bool startFull, std::string classCode,
                                   std::string className) {
        InitializeSmartCollection(startingSize_, nullptr, startFull, std::move(classCode),
                                  std::move(className));
    }
    void InitializeSmartCollection(const std::vector<T>& startingValues, bool startFull,
                                   std::string classCode, std::string className) {
        InitializeSmartCollection(defaultStartingSize, &startingValues, startFull, std::move(classCode),
                                  std::move(className));
    }

    void TryInitialize() {
        if (!isInitialized) Initialize();
    }

    void Initialize() {
        if (startingSize < 1) startingSize = 1;
        values = FreshStorage(static_cast<size_t>(startingSize));
        if (StartFull) {
            length = startingSize;
            isEmpty = false;
            isFull = true;
        } else {
            length = 0;
            isEmpty = true;
            isFull = false;
        }
        isInitialized = true;
        OnInitialize(nullptr);
    }

    void InitializeWith(const std::vector<T>& startingValues) {
        if (startingSize < 1) startingSize = 1;
        values = FreshStorage(static_cast<size_t>(startingSize));
        std::copy(startingValues.begin(), startingValues.end(), values->begin());
        if (StartFull) {
            length = startingSize;
            isEmpty = false;
            isFull = true;
        } else {
            length = static_cast<int32_t>(startingValues.size());
            isEmpty = length == 0;
            isFull = length >= startingSize;
        }
        isInitialized = true;
        OnInitialize(&startingValues);
    }

    // --- structure steps ---
    void EnactClear(bool removeEntries) {
        PreClear(removeEntries);
        // Storage that no handed-out array shares is kept for the next set-up.
        if (values && values.use_count() == 1) spare = std::move(values);
        values.reset();
        isInitialized = false;
        isEmpty = true;
        isFull = false;
        length = 0;
        OnClear(removeEntries);
    }

    // Makes room for one more entry at the end or at an index. Returns false
    // when a full collection's ShouldExtend refused: nothing moved then.
    bool TryEnactExtend(std::optional<int32_t> indexToInsert) {
        if (!isInitialized) Initialize();
        if (length < size()) {
            if (indexToInsert && *indexToInsert >= 0 && *indexToInsert < length) {
                for (int32_t i = length; i > *indexToInsert; --i) (*values)[i] = (*values)[i - 1];
            }
        } else {
            if (!ShouldExtend()) {
                isEmpty = false;
                return false;
            }
            int32_t oldSize = size();
            bool opening = indexToInsert && *indexToInsert >= 0 && *indexToInsert < oldSize;
            // The storage grows by one slot. An array handed out by ToArray
            // keeps its old contents: only storage no one else holds grows
            // in place (amortised, so filling a list one by one stays linear).
            if (values.use_count() == 1) {
                values->insert(values->begin() + (opening ? *indexToInsert : oldSize), T{});
            } else {
                auto grown = std::make_shared<Storage>(static_cast<size_t>(oldSize + 1));
                for (int32_t i = 0; i < oldSize; ++i) {
                    int32_t target = (opening && i >= *indexToInsert) ? i + 1 : i;
                    (*grown)[target] = (*values)[i];
                }
                values = std::move(grown);
            }
            OnExtend(indexToInsert);
        }
        ++length;
        isFull = length == size();
        isEmpty = false;
        return true;
    }

    // Removes a run. A run covering every entry clears the collection (the
    // hook still runs); a run that starts outside the entries or counts
    // below 1 does nothing, and one reaching past the end is cut short.
    void EnactContract(int32_t indexToRemove, int32_t totalToRemove) {
        if (!isInitialized) return;
        if (totalToRemove >= length) {
            EnactClear(true);
            OnContract(indexToRemove, totalToRemove);
            return;
        }
        if (totalToRemove < 1 || indexToRemove < 0 || indexToRemove >= length) return;
        totalToRemove = std::min(totalToRemove, length - indexToRemove);
        for (int32_t i = indexToRemove; i < length - totalToRemove; ++i)
            (*values)[i] = (*values)[i + totalToRemove];
        length -= totalToRemove;
        isFull = false;
        OnContract(indexToRemove, totalToRemove);
    }

    // --- element access ---
    bool IsValid(int32_t index) const { return index >= 0 && index < length; }

    T Get(int32_t index) {
        TryInitialize();
        AdjustIndex(index);
        if (IsValid(index)) return (*values)[index];
        if (Debuger::EnableLog) Debuger::LogError(ErrorString(index, Function::Get));
        return T{};
    }

    void Set(int32_t index, const T& value) {
        TryInitialize();
        AdjustIndex(index);
        if (IsValid(index)) {
            PreChange(index, value);
            (*values)[index] = value;
            OnChange(index, value);
            if (isEmpty) isEmpty = false;
            return;
        }
        engine::Log::Error(ErrorString(index, Function::Set, value));
    }

    int32_t AddEntry(const T& value) {
        TryEnactExtend(std::nullopt);
        (*values)[LastIndex()] = value;
        OnAdd(LastIndex(), true);
        return LastIndex();
    }

    void AddNewEntry(const T& value) {
        if (ContainsNot(value)) AddEntry(value);
    }

    void InsertEntry(int32_t index, const T& value) {
        if (!IsValid(index)) {
            if (Debuger::EnableLog) Debuger::LogError(ErrorString(index, Function::Insert, value));
            return;
        }
        TryEnactExtend(index);
        (*values)[index] = value;
        OnAdd(index, false);
    }

    int32_t CountTotalOf(const T& value, bool countConsequentiveOnly, int32_t& firstFoundIndex) const {
        firstFoundIndex = -1;
        if (isEmpty || !isInitialized) return 0;
        int32_t total = 0;
        for (int32_t i = 0; i < length; ++i) {
            if (ElementEquals<T>((*values)[i], value)) {
                if (total == 0) firstFoundIndex = i;
                ++total;
            } else if (countConsequentiveOnly && total > 0) {
                break;
            }
        }
        return total;
    }

    // --- texts ---
    std::string ErrorString(int32_t index, Function operation) {
        return GetErrorString(std::to_string(index), operation, T{});
    }
    std::string ErrorString(int32_t index, Function operation, const T& value) {
        return GetErrorString(std::to_string(index), operation, value);
    }
    std::string ErrorString(std::string_view indexString, Function operation) {
        return GetErrorString(indexString, operation, T{});
    }

    std::string ArrayToString(std::string_view entryFormat, bool useRealLength) {
        std::string returnString;
        if (!CanReturnString(returnString)) return returnString;
        int32_t count = useRealLength ? length : Length();
        std::string result = EntryToString(0, entryFormat, useRealLength);
        std::string_view laterFormat = entryFormat.empty() ? defaultNumericToStringFormat : entryFormat;
        for (int32_t i = 1; i < count; ++i) {
            result += ", ";
            result += EntryToString(i, laterFormat, useRealLength);
        }
        return result;
    }

    bool CanReturnString(std::string& returnString) const {
        if (!isInitialized) {
            returnString = "Null";
            return false;
        }
        if (length == 0) {
            returnString = "Empty";
            return false;
        }
        returnString.clear();
        return true;
    }

    // The text of the entry at a position; visible positions are mapped first.
    // A slot outside the storage reads as empty text.
    std::string EntryToString(int32_t index, std::string_view /*entryFormat*/, bool usingRealLength) {
        if (!usingRealLength) AdjustIndex(index);
        if (index < 0 || index >= size()) return std::string();
        return ElementToString(static_cast<const T&>((*values)[index]));
    }

    std::string ClassCode;
    std::string ClassName;
    bool StartFull = false;
    bool isInitialized = false;
    bool isEmpty = true;
    bool isFull = false;
    int32_t length = 0;
    int32_t startingSize = 0;
    StorageHandle values;

private:
    // Storage of `count` default entries: the kept storage of an earlier
    // clear when there is one (a collection emptied and filled again, as a
    // row of a frame loop is, then allocates nothing), else a new one.
    StorageHandle FreshStorage(size_t count) {
        if (!spare) return std::make_shared<Storage>(count);
        spare->clear();
        spare->resize(count);
        return std::move(spare);
    }

    StorageHandle spare;

    std::string GetErrorString(std::string_view indexString, Function operation, const T& value) {
        std::string phrase;
        std::string tail;
        switch (operation) {
            case Function::Get:
            case Function::GetKey:
                phrase = "get value from";
                break;
            case Function::Set:
            case Function::SetKey:
                phrase = "set value of " + ElementToString(value) + " for";
                tail = ".  Returning default " + TypeName<T>() + " value of " + ElementToString(T{});
                break;
            case Function::Insert:
                phrase = "insert new value of " + ElementToString(value) + " into";
                break;
            default:
                Debuger::LogError(ClassCode +
                                  ": Internal logic error: recieved unhandled Operation case of " +
                                  std::to_string(static_cast<int32_t>(operation)) +
                                  " - please extend the switch statement in " + ClassName +
                                  ".ErrorString to include a " + ClassCode + "-case");
                break;
        }
        std::string indexPart;
        if (operation == Function::GetKey || operation == Function::SetKey) {
            indexPart = "unound key: " + std::string(indexString);
        } else {
            indexPart = "invalid index: " + std::string(indexString) +
                        " (outside of current index range 0 to " + std::to_string(Length()) + " (" +
                        std::to_string(length) + ")" + tail;
        }
        return ClassCode + ": attempt to " + phrase + " " + ClassName + " using the " + indexPart;
    }
};

}  // namespace game::ArrayUtils
