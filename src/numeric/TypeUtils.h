#pragma once
// Conversion between the element types of generic code and the concrete types
// it computes with (Convert), the text of a value of a fixed set of types
// (ToString), and the arithmetic and orderings of an element type that
// generic code does not know (TypeInterface): the numeric collections sum,
// average and rank their entries through it.
//
// Convert serves int, float, bool, text and IntPair. A pair converts only to
// itself, and asking for any other pair of types does not compile; a text that
// does not parse or a number beyond the target's range logs and gives the
// target's default (or its saturated value). Float to int rounds to the
// nearest int, halves to the even one. Text is std::string: "no text" is the
// empty text.

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/media/Texture.h"
#include "framework/Debuger.h"
#include "framework/TypeName.h"
#include "framework/ValueText.h"
#include "numeric/IntPair.h"
#include "numeric/MathUtilsBounds.h"

namespace game::TypeUtils {

namespace detail {
template <class T>
inline constexpr bool IsConvertible = std::is_same_v<T, int> || std::is_same_v<T, float> ||
                                      std::is_same_v<T, bool> || std::is_same_v<T, std::string>;
template <class>
inline constexpr bool AlwaysFalse = false;

inline void LogOutsideConvert(std::string_view what) {
    Debuger::LogError("TYUT: ERROR: Convert " + std::string(what));
}
}  // namespace detail

template <class Type, class NewType>
NewType Convert(const Type& value) {
    if constexpr (std::is_same_v<Type, NewType>) {
        return value;
    } else if constexpr (!detail::IsConvertible<Type> || !detail::IsConvertible<NewType>) {
        static_assert(detail::AlwaysFalse<Type>, "TypeUtils::Convert has no conversion between these types");
    } else if constexpr (std::is_same_v<NewType, std::string>) {
        if constexpr (std::is_same_v<Type, float>) return engine::text::FormatFloat(value);
        if constexpr (std::is_same_v<Type, bool>) return engine::text::FormatBool(value);
        if constexpr (std::is_same_v<Type, int>) return std::to_string(value);
    } else if constexpr (std::is_same_v<Type, std::string>) {
        std::optional<NewType> parsed;
        if constexpr (std::is_same_v<NewType, int>) parsed = engine::text::ParseInt(value);
        if constexpr (std::is_same_v<NewType, float>) parsed = engine::text::ParseFloat(value);
        if constexpr (std::is_same_v<NewType, bool>) parsed = engine::text::ParseBool(value);
        if (!parsed)
            detail::LogOutsideConvert("could not read the text '" + value + "' as a " + TypeName<NewType>());
        return parsed.value_or(NewType{});
    } else if constexpr (std::is_same_v<NewType, bool>) {
        return value != 0;
    } else if constexpr (std::is_same_v<Type, float> && std::is_same_v<NewType, int>) {
        float rounded = engine::Mathf::Round(value);
        if (!(rounded >= -2147483648.0f && rounded < 2147483648.0f))
            detail::LogOutsideConvert("recieved the float " + engine::text::FormatFloat(value) +
                                      ", outside the int range");
        return engine::SaturateToInt(rounded);
    } else {
        return static_cast<NewType>(value);
    }
}

// The text of a float, int, IntPair, text, bool, transform or component
// handle (the scene object's name, "null" when gone) or texture handle (its
// name); any other type logs and gives none.
template <class Type>
std::optional<std::string> ToString(const Type& value) {
    if constexpr (std::is_same_v<Type, float> || std::is_same_v<Type, int> || std::is_same_v<Type, bool> ||
                  std::is_same_v<Type, std::string>) {
        return PlainValueText(value);
    } else if constexpr (std::is_same_v<Type, MathUtils::IntPair>) {
        return value.ToString();
    } else if constexpr (std::is_same_v<Type, engine::Ref<engine::Transform>> ||
                         std::is_same_v<Type, engine::Ref<engine::Component>>) {
        return value ? value->gameObjectName() : std::string("null");
    } else if constexpr (std::is_same_v<Type, engine::Asset<engine::Texture>> ||
                         std::is_same_v<Type, engine::Asset<engine::Texture2D>>) {
        return value ? value->name : std::string("null");
    } else {
        Debuger::LogError(
            "TYUT: ERROR: Attempt to convert a value of type '" + TypeName<Type>() +
            "' to a string.   However, this specific type of value has not yet been configured for "
            "TypeUtils.ToString()");
        return std::nullopt;
    }
}

// The arithmetic of one element type, chosen once by exact type identity:
// float, int, IntPair, text, bool; any other type (an enum included) logs the
// "create" error and answers its default everywhere.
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

    TypeInterface() { CheckConfigured(); }
    virtual ~TypeInterface() = default;

    StoredType GetStoredType() const { return storedType; }

    T GetZeroValue() const {
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) return T(0);
        if constexpr (std::is_same_v<T, MathUtils::IntPair>) return MathUtils::IntPair(0, 0);
        return T{};
    }
    T GetOneValue() const {
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) return T(1);
        if constexpr (std::is_same_v<T, MathUtils::IntPair>) return MathUtils::IntPair(1, 1);
        if constexpr (std::is_same_v<T, bool>) return true;
        return T{};
    }
    // The mark the collections answer when they are empty.
    T GetSentinalValue() const {
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) return T(-1);
        if constexpr (std::is_same_v<T, MathUtils::IntPair>) return MathUtils::IntPair(-1, -1);
        return T{};
    }
    // The most negative int stays itself.
    T AbsOf(const T& value) const {
        if constexpr (std::is_same_v<T, int>) return Abs(value);
        if constexpr (std::is_same_v<T, float>) return MathUtils::Abs(value);
        if constexpr (std::is_same_v<T, MathUtils::IntPair>)
            return MathUtils::IntPair(Abs(value.x), Abs(value.y));
        return T{};
    }
    // Ints wrap in 32 bits; texts join; bools combine with and.
    T SumOf(const T& firstValue, const T& secondValue) const {
        if constexpr (std::is_same_v<T, int>) return Wrapped(firstValue, secondValue);
        if constexpr (std::is_same_v<T, float>) return firstValue + secondValue;
        if constexpr (std::is_same_v<T, MathUtils::IntPair>)
            return MathUtils::IntPair(Wrapped(firstValue.x, secondValue.x),
                                      Wrapped(firstValue.y, secondValue.y));
        if constexpr (std::is_same_v<T, std::string>) return firstValue + secondValue;
        if constexpr (std::is_same_v<T, bool>) return firstValue && secondValue;
        return T{};
    }
    // Ints truncate toward zero; a divider of 0 gives 0.
    T Divide(const T& dividee, const T& divider) const {
        if constexpr (std::is_same_v<T, int>) return IntQuotient(dividee, divider);
        if constexpr (std::is_same_v<T, float>) return dividee / divider;
        if constexpr (std::is_same_v<T, MathUtils::IntPair>)
            return MathUtils::IntPair(IntQuotient(dividee.x, divider.x), IntQuotient(dividee.y, divider.y));
        return T{};
    }
    float DivideByIntAsFloat(const T& dividee, int divider) const {
        float n = static_cast<float>(divider);
        if constexpr (std::is_same_v<T, int>) return static_cast<float>(dividee) / n;
        if constexpr (std::is_same_v<T, float>) return dividee / n;
        if constexpr (std::is_same_v<T, MathUtils::IntPair>)
            return (static_cast<float>(dividee.x) + static_cast<float>(dividee.y)) / n;
        return 0.0f;
    }
    // Back to T through Convert: an int rounds halves to even (7 / 2 is 4).
    // A pair or an unconfigured type has no way back and does not compile.
    T DivideByInt(const T& dividee, int divider) const {
        if constexpr (std::is_same_v<T, std::string>)
            return Convert<float, std::string>(0.0f);
        else if constexpr (std::is_same_v<T, bool>)
            return false;
        else
            return Convert<float, T>(DivideByIntAsFloat(dividee, divider));
    }
    bool IsSmaller(const T& firstValue, const T& secondValue) const {
        return Order(firstValue, secondValue, false) < 0;
    }
    bool IsLarger(const T& firstValue, const T& secondValue) const {
        return Order(firstValue, secondValue, false) > 0;
    }
    bool IsAbsSmaller(const T& firstValue, const T& secondValue) const {
        return Order(firstValue, secondValue, true) < 0;
    }
    bool IsAbsLarger(const T& firstValue, const T& secondValue) const {
        return Order(firstValue, secondValue, true) > 0;
    }

    virtual void TryDebugError(std::string_view debugAction) const {
        Debuger::LogError(
            "PCPM: ERROR: Attempt to " + std::string(debugAction) + " a NumericInterface of type '" +
            TypeName<T>() +
            "'.   However, this specific type of NmericInterface which has not yet been configured");
    }

protected:
    struct DeferCheck {};
    // For derived interfaces with their own error text: they call
    // CheckConfigured at the end of their constructor, when their
    // TryDebugError is the one that runs.
    explicit TypeInterface(DeferCheck) {}
    void CheckConfigured() const {
        if (storedType == StoredType::Null) TryDebugError("create");
    }

private:
    static constexpr StoredType Classify() {
        if constexpr (std::is_same_v<T, float>) return StoredType::Float;
        if constexpr (std::is_same_v<T, int>) return StoredType::Integer;
        if constexpr (std::is_same_v<T, MathUtils::IntPair>) return StoredType::IntegerPair;
        if constexpr (std::is_same_v<T, std::string>) return StoredType::String;
        if constexpr (std::is_same_v<T, bool>) return StoredType::Bool;
        return StoredType::Null;
    }

    static int Abs(int value) { return MathUtils::AbsInt(value); }
    static int Wrapped(int a, int b) {
        return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
    }
    static int IntQuotient(int a, int b) {
        if (b == 0) return 0;
        if (b == -1) return static_cast<int>(0u - static_cast<uint32_t>(a));
        return a / b;
    }
    // -1, 0 or +1: where firstValue stands against secondValue.
    static int Order(const T& a, const T& b, bool byMagnitude) {
        auto sign = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
        if constexpr (std::is_same_v<T, int>) return byMagnitude ? sign(Abs(a), Abs(b)) : sign(a, b);
        if constexpr (std::is_same_v<T, float>)
            return byMagnitude ? sign(MathUtils::Abs(a), MathUtils::Abs(b)) : sign(a, b);
        if constexpr (std::is_same_v<T, MathUtils::IntPair>) {
            if (byMagnitude) return sign(Wrapped(Abs(a.x), Abs(a.y)), Wrapped(Abs(b.x), Abs(b.y)));
            return sign(Wrapped(a.x, a.y), Wrapped(b.x, b.y));
        }
        if constexpr (std::is_same_v<T, std::string>) return sign(a.size(), b.size());
        return 0;
    }
    StoredType storedType = Classify();
};

}  // namespace game::TypeUtils
