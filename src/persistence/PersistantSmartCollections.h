#pragma once
// Smart collections of the collection library whose slots mirror entries of
// the key-value store: slot i of the backing storage (the whole capacity, not
// only the length) is the entry of the store key followed by i in two or
// more digits (K00, K01, ...). Initialisation reads every slot (a missing
// entry gives the starting value where there is one, else the default); a
// Set of a slot writes it when it changes; a clear with removal deletes the
// entries; a removal deletes the trailing ones. Adds, inserts and the
// buffer's shifting move values without writing, and the length is not
// stored, so a reloaded list or buffer has its slots back but the length the
// library gives it.

#include <string_view>
#include <vector>

#include "collections/Lists.h"
#include "collections/NumericCollections.h"
#include "persistence/PersistantCollection.h"
#include "persistence/PlayerPrefsInterface.h"

namespace game {

namespace persistant_smart_detail {
// The four hooks every persisted smart collection adds to its library base.
template <class Base, class Type>
class StoredSlots : public Base {
protected:
    explicit StoredSlots(std::string_view playerPrefsKey) : playerPrefsInterface(playerPrefsKey) {}

    void OnInitialize(const std::vector<Type>* startingValues) override {
        if (this->values) playerPrefsInterface.ReadStartingValues(*this->values, startingValues);
    }
    void PreChange(int32_t index, const Type& value) override {
        if (this->values) playerPrefsInterface.WriteNew(value, *this->values, index);
    }
    void PreClear(bool removeEntries) override {
        if (removeEntries && this->values) playerPrefsInterface.RemoveAll(*this->values);
    }
    void OnContract(int32_t, int32_t totalRemoved) override {
        // A removal that emptied the collection has cleared its entries already.
        if (this->values) playerPrefsInterface.RemoveLast(totalRemoved, this->size());
    }

    TypeUtils::PlayerPrefsInterface<Type> playerPrefsInterface;
};
}  // namespace persistant_smart_detail

template <class Type>
class PersistantCollection::List : public persistant_smart_detail::StoredSlots<ArrayUtils::List<Type>, Type> {
    using Stored = persistant_smart_detail::StoredSlots<ArrayUtils::List<Type>, Type>;

public:
    static constexpr const char* classCode = "PTLT";
    static constexpr const char* className = "Persistant List";
    static constexpr bool startFull = false;

    explicit List(std::string_view playerPrefsKey) : Stored(playerPrefsKey) {
        this->InitializeSmartCollection(startFull, classCode, className);
    }
    List(std::string_view playerPrefsKey, int32_t startingSize) : Stored(playerPrefsKey) {
        this->InitializeSmartCollection(startingSize, startFull, classCode, className);
    }
    List(std::string_view playerPrefsKey, const std::vector<Type>& startingValues) : Stored(playerPrefsKey) {
        this->InitializeSmartCollection(startingValues, startFull, classCode, className);
    }
};

template <class Type>
class PersistantCollection::Array
    : public persistant_smart_detail::StoredSlots<ArrayUtils::Array<Type>, Type> {
    using Stored = persistant_smart_detail::StoredSlots<ArrayUtils::Array<Type>, Type>;

public:
    static constexpr const char* classCode = "PTAR";
    static constexpr const char* className = "Persistant Array";
    static constexpr bool startFull = true;

    Array(std::string_view playerPrefsKey, int32_t length) : Stored(playerPrefsKey) {
        this->InitializeSmartCollection(length, startFull, classCode, className);
    }
    Array(std::string_view playerPrefsKey, const std::vector<Type>& startingValues) : Stored(playerPrefsKey) {
        this->InitializeSmartCollection(startingValues, startFull, classCode, className);
    }
};

// Carries the library buffer's own class code and name.
template <class Type>
class PersistantCollection::Buffer
    : public persistant_smart_detail::StoredSlots<ArrayUtils::Buffer<Type>, Type> {
    using Stored = persistant_smart_detail::StoredSlots<ArrayUtils::Buffer<Type>, Type>;

public:
    Buffer(std::string_view playerPrefsKey, int32_t startingSize) : Stored(playerPrefsKey) {
        this->InitializeBuffer(startingSize);
    }
};

}  // namespace game
