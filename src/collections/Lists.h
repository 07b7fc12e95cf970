#pragma once
// The concrete collections the game holds its data in: the growable
// collection with public adds, the list that starts empty, the array of a
// fixed starting length that starts full of defaults, and the smart
// collection that another collection drives slot for slot.

#include <cstdint>
#include <optional>
#include <vector>

#include "collections/ClassTypeSmartCollectionLight.h"

namespace game::ArrayUtils {

// The public adds of a growable collection, over any collection base: the
// plain, re-indexed and parallel growable collections share them.
template <class Light>
class PublicAdds : public Light {
public:
    using Element = typename Light::Storage::value_type;

    // Appends; a full collection grows by one slot unless ShouldExtend
    // refuses, in which case the last slot is overwritten. Returns the index
    // written.
    int32_t Add(const Element& value) { return Light::AddEntry(value); }
    // Appends only when no equal entry is present.
    void AddNew(const Element& value) { Light::AddNewEntry(value); }
    // Only at an existing (storage) index; appending is Add.
    void Insert(int32_t index, const Element& value) { Light::InsertEntry(index, value); }

protected:
    PublicAdds() = default;
};

template <class T>
class ClassTypeSmartCollection : public PublicAdds<ClassTypeSmartCollectionLight<T>> {
protected:
    ClassTypeSmartCollection() = default;
};

template <class T>
class List : public ClassTypeSmartCollection<T> {
    using Base = ClassTypeSmartCollectionLight<T>;

public:
    static constexpr const char* classCode = "LIST";
    static constexpr const char* className = "List";
    static constexpr bool startFull = false;

    List() { Base::InitializeSmartCollection(startFull, classCode, className); }
    explicit List(int32_t startingSize) {
        Base::InitializeSmartCollection(startingSize, startFull, classCode, className);
    }
    explicit List(const std::vector<T>& startingValues) {
        Base::InitializeSmartCollection(startingValues, startFull, classCode, className);
    }

    // Makes this list what List(startingSize) or List(startingValues) makes,
    // keeping its storage for the entries to come (unless an array handed
    // out still shares it): a list refilled every use allocates once.
    void Renew(int32_t startingSize = Base::defaultStartingSize) {
        Base::InitializeSmartCollection(startingSize, startFull, classCode, className);
    }
    void Renew(const std::vector<T>& startingValues) {
        Base::InitializeSmartCollection(startingValues, startFull, classCode, className);
    }
};

template <class T>
class Array : public ClassTypeSmartCollectionLight<T> {
    using Base = ClassTypeSmartCollectionLight<T>;

public:
    static constexpr const char* classCode = "ARAY";
    static constexpr const char* className = "Array";
    static constexpr bool startFull = true;

    explicit Array(int32_t length) {
        Base::InitializeSmartCollection(length, startFull, classCode, className);
    }
    explicit Array(const std::vector<T>& startingValues) {
        Base::InitializeSmartCollection(startingValues, startFull, classCode, className);
    }

protected:
    // For subclasses, which run their own set-up before any other use.
    Array() = default;
};

template <class T>
class SmartCollection : public ClassTypeSmartCollection<T> {
    using Base = ClassTypeSmartCollectionLight<T>;

public:
    static constexpr const char* classCode = "SMCL";
    static constexpr const char* className = "Smart Collection";

    explicit SmartCollection(bool startFull) {
        Base::InitializeSmartCollection(startFull, classCode, className);
    }
    SmartCollection(int32_t startingSize, bool startFull) {
        Base::InitializeSmartCollection(startingSize, startFull, classCode, className);
    }
    SmartCollection(const std::vector<T>& startingValues, bool startFull) {
        Base::InitializeSmartCollection(startingValues, startFull, classCode, className);
    }

    using Base::Clear;
    using Base::Extend;
    void Extend(std::optional<int32_t> indexToInsert) { Base::TryEnactExtend(indexToInsert); }
    void Contract(int32_t indexToRemove, int32_t totalToRemove) {
        Base::EnactContract(indexToRemove, totalToRemove);
    }
    void Clear(bool removeEntries) { Base::EnactClear(removeEntries); }
};

}  // namespace game::ArrayUtils
