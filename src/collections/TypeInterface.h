#pragma once
// The numeric type interface the numeric collections compute through: a zero
// and a no-value mark of the element type, sum, division into a float and four
// orderings, decided once from the element type. Only the operations the
// collections call are here; the numeric library's own interface replaces
// this one when it comes.
//
// Element types: int, float, MathUtils::IntPair (ordered by the sum of its
// components), text (ordered by length) and bool (never ordered). Any other
// type logs the "PCPM" error when the interface is made and then answers its
// default value, 0.0 or false everywhere.

#include <cstdint>
#include <string>
#include <type_traits>

#include "framework/Debuger.h"
#include "framework/TypeName.h"
#include "numeric/IntPair.h"
#include "numeric/MathUtilsBounds.h"

namespace game::TypeUtils {

template <class T>
class TypeInterface {
public:
    enum class StoredType : int32_t {
        Integer = 0,
        IntegerPair = 1,
        Float = 2,
        String = 3,
        Bool = 4,
        Null = 5
    };

    TypeInterface() : storedType(Classify()) {
        if (storedType == StoredType::Null) TryDebugError("create");
    }
    virtual ~TypeInterface() = default;

    StoredType GetStoredType() const { return storedType; }

    T GetZeroValue() const {
        if constexpr (IsInt)
            return 0;
        else if constexpr (IsPair)
            return MathUtils::IntPair(0, 0);
        else if constexpr (IsFloat)
            return 0.0f;
        else
            return T{};
    }
    T GetSentinalValue() const {
        if constexpr (IsInt)
            return -1;
        else if constexpr (IsPair)
            return MathUtils::IntPair(-1, -1);
        else if constexpr (IsFloat)
            return -1.0f;
        else
            return T{};
    }
    // Ints and pair components wrap in 32 bits; bools combine with "and".
    T SumOf(const T& firstValue, const T& secondValue) const {
        if constexpr (IsInt)
            return Wrapped(firstValue, secondValue);
        else if constexpr (IsPair)
            return MathUtils::IntPair(Wrapped(firstValue.x, secondValue.x),
                                      Wrapped(firstValue.y, secondValue.y));
        else if constexpr (IsFloat)
            return firstValue + secondValue;
        else if constexpr (IsText)
            return firstValue + secondValue;
        else if constexpr (IsBool)
            return firstValue && secondValue;
        else
            return T{};
    }
    float DivideByIntAsFloat(const T& dividee, int32_t divider) const {
        if constexpr (IsInt || IsFloat)
            return static_cast<float>(dividee) / static_cast<float>(divider);
        else if constexpr (IsPair)
            return (static_cast<float>(dividee.x) + static_cast<float>(dividee.y)) /
                   static_cast<float>(divider);
        else
            return 0.0f;
    }
    bool IsSmaller(const T& firstValue, const T& secondValue) const {
        return Order(firstValue) < Order(secondValue);
    }
    bool IsLarger(const T& firstValue, const T& secondValue) const {
        return Order(firstValue) > Order(secondValue);
    }
    bool IsAbsSmaller(const T& firstValue, const T& secondValue) const {
        return AbsOrder(firstValue) < AbsOrder(secondValue);
    }
    bool IsAbsLarger(const T& firstValue, const T& secondValue) const {
        return AbsOrder(firstValue) > AbsOrder(secondValue);
    }

protected:
    virtual void TryDebugError(const std::string& debugAction) const {
        Debuger::LogError(
            "PCPM: ERROR: Attempt to " + debugAction + " a NumericInterface of type '" + TypeName<T>() +
            "'.   However, this specific type of NmericInterface which has not yet been configured");
    }

private:
    static constexpr bool IsFloat = std::is_same_v<T, float>;
    static constexpr bool IsInt = std::is_same_v<T, int32_t>;
    static constexpr bool IsPair = std::is_same_v<T, MathUtils::IntPair>;
    static constexpr bool IsText = std::is_same_v<T, std::string>;
    static constexpr bool IsBool = std::is_same_v<T, bool>;

    static StoredType Classify() {
        if constexpr (IsFloat)
            return StoredType::Float;
        else if constexpr (IsInt)
            return StoredType::Integer;
        else if constexpr (IsPair)
            return StoredType::IntegerPair;
        else if constexpr (IsText)
            return StoredType::String;
        else if constexpr (IsBool)
            return StoredType::Bool;
        else
            return StoredType::Null;
    }
    static int32_t Wrapped(int32_t first, int32_t second) {
        return static_cast<int32_t>(static_cast<uint32_t>(first) + static_cast<uint32_t>(second));
    }
    // The value each ordering compares; bools and unconfigured types are
    // never smaller or larger.
    static auto Order(const T& value) {
        if constexpr (IsInt || IsFloat)
            return value;
        else if constexpr (IsPair)
            return Wrapped(value.x, value.y);
        else if constexpr (IsText)
            return value.size();
        else
            return 0;
    }
    static auto AbsOrder(const T& value) {
        if constexpr (IsInt)
            return MathUtils::AbsInt(value);
        else if constexpr (IsFloat)
            return MathUtils::Abs(value);
        else if constexpr (IsPair)
            return Wrapped(MathUtils::AbsInt(value.x), MathUtils::AbsInt(value.y));
        else if constexpr (IsText)
            return value.size();
        else
            return 0;
    }

    StoredType storedType;
};

}  // namespace game::TypeUtils
