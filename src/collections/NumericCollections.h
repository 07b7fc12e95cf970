#pragma once
// Growable collections with statistics on demand (minimum, maximum, the
// entries smallest and largest in magnitude, sum and average), all computed
// through the element type's numeric type interface, and the sliding buffer:
// once full, every add drops the oldest entry and puts the new one last.

#include <cstdint>
#include <memory>
#include <string>

#include "collections/Lists.h"
#include "engine/core/Mathf.h"
#include "framework/Debuger.h"
#include "numeric/TypeUtils.h"

namespace game::ArrayUtils {

template <class T>
class ClassTypeSmartCollectionNumeric : public ClassTypeSmartCollection<T> {
    using Base = ClassTypeSmartCollectionLight<T>;

public:
    enum class Operation : int32_t { Minimum = 0, Maximum = 1, Smallest = 2, Largest = 3 };

    T GetMinimum() { return Get(Operation::Minimum); }
    T GetMaximum() { return Get(Operation::Maximum); }
    T GetSmallest() { return Get(Operation::Smallest); }
    T GetLargest() { return Get(Operation::Largest); }

    // The entry the goal selects. The tests are strict, so among equal
    // candidates the earliest entry wins; an empty collection answers the
    // type's sentinel.
    T Get(Operation goal) {
        if (Base::isEmpty) return typeInterface->GetSentinalValue();
        const auto& entries = *Base::values;
        T current = entries[0];
        for (int32_t i = 1; i < Base::length; ++i) {
            const T& entry = entries[i];
            bool replace = false;
            switch (goal) {
                case Operation::Minimum:
                    replace = typeInterface->IsSmaller(entry, current);
                    break;
                case Operation::Maximum:
                    replace = typeInterface->IsLarger(entry, current);
                    break;
                case Operation::Smallest:
                    replace = typeInterface->IsAbsSmaller(entry, current);
                    break;
                case Operation::Largest:
                    replace = typeInterface->IsAbsLarger(entry, current);
                    break;
                default:
                    Debuger::LogError("ARUT.CTBU: ERROR: Received unhandled Operation type 'goal' of " +
                                      std::to_string(static_cast<int32_t>(goal)) +
                                      " in ClassTtypeBufferNumeric.Get()'s case statement.  Check logic");
                    break;
            }
            if (replace) current = entry;
        }
        return current;
    }

    T GetSum() {
        if (Base::isEmpty) return typeInterface->GetZeroValue();
        const auto& entries = *Base::values;
        T sum = entries[0];
        for (int32_t i = 1; i < Base::length; ++i) sum = typeInterface->SumOf(sum, entries[i]);
        return sum;
    }
    float GetAverage() {
        if (Base::isEmpty) return 0.0f;
        return typeInterface->DivideByIntAsFloat(GetSum(), Base::length);
    }
    int32_t GetAverageAsInt() { return engine::SaturateToInt(GetAverage()); }

    T AddAndGetMinimum(const T& valueToAdd) { return AddThen(valueToAdd, Operation::Minimum); }
    T AddAndGetMaximum(const T& valueToAdd) { return AddThen(valueToAdd, Operation::Maximum); }
    T AddAndGetSmallest(const T& valueToAdd) { return AddThen(valueToAdd, Operation::Smallest); }
    T AddAndGetLargest(const T& valueToAdd) { return AddThen(valueToAdd, Operation::Largest); }
    T AddAndGetSum(const T& valueToAdd) {
        this->Add(valueToAdd);
        return GetSum();
    }
    float AddAndGetAverage(const T& valueToAdd) {
        this->Add(valueToAdd);
        return GetAverage();
    }

protected:
    ClassTypeSmartCollectionNumeric() = default;
    using Base::Get;

    // Runs first in every set-up, so each set-up collection has a fresh one.
    void PreInitialize() override { typeInterface = std::make_unique<TypeUtils::TypeInterface<T>>(); }

    std::unique_ptr<TypeUtils::TypeInterface<T>> typeInterface;

private:
    T AddThen(const T& valueToAdd, Operation goal) {
        this->Add(valueToAdd);
        return Get(goal);
    }
};

template <class T>
class Buffer : public ClassTypeSmartCollectionNumeric<T> {
    using Base = ClassTypeSmartCollectionLight<T>;

public:
    static constexpr const char* classCode = "BUFF";
    static constexpr const char* className = "Buffer";
    static constexpr bool startFull = false;

    explicit Buffer(int32_t startingSize) { InitializeBuffer(startingSize); }

    // Empty until the first add, which makes startingSize slots (at least 1);
    // the capacity never grows after that.
    void InitializeBuffer(int32_t startingSize) {
        Base::InitializeSmartCollection(startingSize, startFull, classCode, className);
    }

protected:
    // For subclasses, which call InitializeBuffer before any other use.
    Buffer() = default;

    // Asked only when full: every entry moves down one slot (the oldest goes,
    // the last slot keeps a copy of the newest until it is overwritten) and
    // the growth is refused, so the add writes the last slot.
    bool ShouldExtend() override {
        auto& entries = *Base::values;
        for (int32_t i = 0; i + 1 < Base::size(); ++i) entries[i] = entries[i + 1];
        return false;
    }
};

}  // namespace game::ArrayUtils
