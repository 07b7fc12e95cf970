#pragma once
// Typed access to entries of the key-value store under one base key, or
// under keys made from it by an index (at least two digits: K00, K07, K123,
// K-05) or a suffix: the storage layer of the persisted smart collections.
// Ints, floats and texts are stored as they are, bools as the int 1 or 0
// (only an exact 1 reads true), int pairs as two ints under ".x" and ".y".
// Any other element type stores nothing and logs the PCPM error instead.
// A pair counts as stored when its ".x" entry is, and is removed with both
// of its entries: it has no entry under its own key.
//
// It belongs with the numeric type interface it derives from, but it stores
// through the persistence layer's facade, which the numeric library sits
// below; so it lives here.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/Debuger.h"
#include "framework/TypeName.h"
#include "numeric/IntPair.h"
#include "numeric/TypeUtils.h"
#include "persistence/PlayerPrefences.h"

namespace game::TypeUtils {

template <class T>
class PlayerPrefsInterface : public TypeInterface<T> {
    using Base = TypeInterface<T>;
    using StoredType = typename Base::StoredType;

public:
    static constexpr std::string_view indexFormat = "D2";

    std::string key;
    T DefaultValue{};

    // An unconfigured element type logs "create" before the key is set.
    explicit PlayerPrefsInterface(std::string_view playerPrefsKey) : Base(typename Base::DeferCheck{}) {
        this->CheckConfigured();
        ConfigurePlayerPrefsInterface(playerPrefsKey, T{});
    }
    PlayerPrefsInterface(std::string_view playerPrefsKey, const T& startingValue)
        : Base(typename Base::DeferCheck{}) {
        this->CheckConfigured();
        ConfigurePlayerPrefsInterface(playerPrefsKey, startingValue);
    }

    void ConfigurePlayerPrefsInterface(std::string_view playerPrefsKey, const T& startingValue) {
        key = playerPrefsKey;
        DefaultValue = startingValue;
    }

    // The key of an index (at least two digits) or of a suffix.
    std::string ToKey(int32_t keyIndex) const {
        std::string digits = std::to_string(keyIndex < 0 ? -int64_t{keyIndex} : int64_t{keyIndex});
        if (digits.size() < 2) digits.insert(digits.begin(), '0');
        return key + (keyIndex < 0 ? "-" : "") + digits;
    }
    std::string ToKey(std::string_view keyPostfix) const { return key + std::string(keyPostfix); }

    void Write(const T& value) { WriteToPlayerPrefs(key, value); }
    void Write(const T& value, int32_t keyIndex) { WriteToPlayerPrefs(ToKey(keyIndex), value); }
    void Write(const T& value, std::string_view keyPostfix) { WriteToPlayerPrefs(ToKey(keyPostfix), value); }
    // Entries firstIndex to the last, each under its index key, in order.
    void Write(const std::vector<T>& values, int32_t firstIndex) {
        for (size_t i = firstIndex < 0 ? 0 : static_cast<size_t>(firstIndex); i < values.size(); ++i)
            WriteToPlayerPrefs(ToKey(static_cast<int32_t>(i)), values[i]);
    }
    // Writes only an entry that changed.
    void WriteNew(const T& newValue, const std::vector<T>& oldValues, int32_t index) {
        if (index >= 0 && static_cast<size_t>(index) < oldValues.size() &&
            oldValues[static_cast<size_t>(index)] == newValue)
            return;
        WriteToPlayerPrefs(ToKey(index), newValue);
    }

    void Remove() { RemoveFromPlayerPrefs(key); }
    void Remove(int32_t keyIndex) { RemoveFromPlayerPrefs(ToKey(keyIndex)); }
    void Remove(std::string_view keyPostfix) { RemoveFromPlayerPrefs(ToKey(keyPostfix)); }
    void RemoveAll(int32_t arrayLength) {
        for (int32_t i = 0; i < arrayLength; ++i) Remove(i);
    }
    void RemoveAll(const std::vector<T>& values) { RemoveAll(static_cast<int32_t>(values.size())); }
    void RemoveFirst(int32_t totalToRemove) { RemoveAll(totalToRemove); }
    void RemoveLast(int32_t totalToRemove, int32_t arrayLength) {
        if (totalToRemove <= 0) return;
        for (int32_t i = arrayLength - totalToRemove; i < arrayLength; ++i) Remove(i);
    }

    bool CanFind() const { return CanFindInPlayerPrefs(key); }
    bool CanFind(int32_t keyIndex) const { return CanFindInPlayerPrefs(ToKey(keyIndex)); }
    bool CanFind(std::string_view keyPostfix) const { return CanFindInPlayerPrefs(ToKey(keyPostfix)); }
    // The same tests, also reading the value (the default when not stored).
    bool CanFindValue(T& foundValue) const { return CanFindInPlayerPrefs(key, foundValue); }
    bool CanFind(int32_t keyIndex, T& foundValue) const {
        return CanFindInPlayerPrefs(ToKey(keyIndex), foundValue);
    }
    bool CanFind(std::string_view keyPostfix, T& foundValue) const {
        return CanFindInPlayerPrefs(ToKey(keyPostfix), foundValue);
    }

    T Read() const {
        bool wasFound;
        return ReadFromPlayerPrefs(key, wasFound);
    }
    T Read(int32_t keyIndex) const {
        bool wasFound;
        return ReadFromPlayerPrefs(ToKey(keyIndex), wasFound);
    }
    T Read(std::string_view keyPostfix) const {
        bool wasFound;
        return ReadFromPlayerPrefs(ToKey(keyPostfix), wasFound);
    }

    // Every slot of array from its stored entry; without one, from the
    // starting values where they reach, else the default. Nothing is written.
    std::vector<T>& ReadStartingValues(std::vector<T>& array, const std::vector<T>* startingValues) const {
        for (size_t i = 0; i < array.size(); ++i) {
            bool wasFound = false;
            const T stored = ReadFromPlayerPrefs(ToKey(static_cast<int32_t>(i)), wasFound);
            if (wasFound || !startingValues)
                array[i] = stored;
            else
                array[i] = i < startingValues->size() ? (*startingValues)[i] : DefaultValue;
        }
        return array;
    }

    template <class NewType>
    NewType ConvertTo(const T& value) const {
        return Convert<T, NewType>(value);
    }
    template <class OldType>
    T ConvertFrom(const OldType& value) const {
        return Convert<OldType, T>(value);
    }

    void TryDebugError(std::string_view debugAction) const override {
        Debuger::LogError(
            "PCPM: ERROR: Attempt to " + std::string(debugAction) + " a PlayerPrefsInterface of type '" +
            TypeName<T>() + "' for Persistant variable with a PlayerPrefs key of '" + key +
            "'.   However, this specific type of PlayerPrefsInterface which has not yet been configured");
    }

protected:
    void WriteToPlayerPrefs(const std::string& playerPrefsKey, const T& value) const {
        if constexpr (std::is_same_v<T, int32_t>) {
            PlayerPrefences::SetInt(playerPrefsKey, value);
        } else if constexpr (std::is_same_v<T, float>) {
            PlayerPrefences::SetFloat(playerPrefsKey, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            PlayerPrefences::SetString(playerPrefsKey, value);
        } else if constexpr (std::is_same_v<T, bool>) {
            PlayerPrefences::SetInt(playerPrefsKey, value ? 1 : 0);
        } else if constexpr (std::is_same_v<T, MathUtils::IntPair>) {
            PlayerPrefences::SetInt(playerPrefsKey + ".x", value.x);
            PlayerPrefences::SetInt(playerPrefsKey + ".y", value.y);
        } else {
            TryDebugError("write to");
        }
    }
    void RemoveFromPlayerPrefs(const std::string& playerPrefsKey) const {
        if constexpr (std::is_same_v<T, MathUtils::IntPair>) {
            for (const char* part : {".x", ".y"})
                if (PlayerPrefences::HasKey(playerPrefsKey + part))
                    PlayerPrefences::DeleteKey(playerPrefsKey + part);
        } else if (PlayerPrefences::HasKey(playerPrefsKey)) {
            PlayerPrefences::DeleteKey(playerPrefsKey);
        }
    }
    static bool IsStored(const std::string& playerPrefsKey) {
        if constexpr (std::is_same_v<T, MathUtils::IntPair>)
            return PlayerPrefences::HasKey(playerPrefsKey + ".x");
        return PlayerPrefences::HasKey(playerPrefsKey);
    }
    bool CanFindInPlayerPrefs(const std::string& playerPrefsKey) const { return IsStored(playerPrefsKey); }
    bool CanFindInPlayerPrefs(const std::string& playerPrefsKey, T& foundValue) const {
        bool wasFound = false;
        foundValue = ReadFromPlayerPrefs(playerPrefsKey, wasFound);
        return wasFound;
    }
    T ReadFromPlayerPrefs(const std::string& playerPrefsKey, bool& wasFound) const {
        wasFound = IsStored(playerPrefsKey);
        if (!wasFound) return DefaultValue;
        if constexpr (std::is_same_v<T, int32_t>) {
            return PlayerPrefences::GetInt(playerPrefsKey);
        } else if constexpr (std::is_same_v<T, float>) {
            return PlayerPrefences::GetFloat(playerPrefsKey);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return PlayerPrefences::GetString(playerPrefsKey);
        } else if constexpr (std::is_same_v<T, bool>) {
            return PlayerPrefences::GetInt(playerPrefsKey) == 1;
        } else if constexpr (std::is_same_v<T, MathUtils::IntPair>) {
            return MathUtils::IntPair(PlayerPrefences::GetInt(playerPrefsKey + ".x"),
                                      PlayerPrefences::GetInt(playerPrefsKey + ".y"));
        } else {
            TryDebugError("read from");
            return T{};
        }
    }
};

}  // namespace game::TypeUtils
