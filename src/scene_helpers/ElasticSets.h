/*
 * Provides the untyped base ClassTypeSet, which owns the springs and addresses them by index, and
 * the template ComponentSet, which adds typed access on top. ComponentSet checks argument counts
 * at compile time, converts arguments or vectors to an array in element order and passes each
 * entry to a per-element method of the base. Reading goes the other way, from the springs through
 * an array into a vector. The concrete sets at the end just choose size, vector type and name.
 */
#pragma once
// Springs stepped together: a set of two to six Elastic::Single springs
// follows a group of targets (a position, a colour) smoothly. The sets name
// their elements by component letters X, Y, Z, W, V, U (elements 0 to 5) and
// take and report them singly or as one vector.
//
// A set is built from 4 + k × (size − 1) values, k from 0 to 4: the first k
// of the spring parts (tension, starting value, friction, margin) come one
// per element, each part a block in element order, and the other parts one
// shared value each. So Trio(1, 2, 3, 5, 0, 0.001) has the tensions 1, 2, 3,
// all starting at 5, no friction, margin 0.001.

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Vector.h"
#include "numeric/ValueRecords.h"
#include "scene_helpers/Elastic.h"

namespace game::Elastic {

// Holds everything that does not depend on the number of components, so one implementation serves
// all sizes. The index-based methods are protected: callers use the shared operations here or the
// named ones of ComponentSet.
class ClassTypeSet {
public:
    // Virtual so that a set can be deleted through a pointer to this base.
    virtual ~ClassTypeSet() = default;

    void Update();
    void SetTarget(float newSharedTargetValue);
    // Each spring takes its step right after getting the target. Calling Update as well in the
    // same frame would move the set twice.
    void SetTargetAndUpdate(float newSharedTargetValue);
    void ForceSetTarget(float newSharedTargetValue);
    virtual void SetTension(float newSharedTension);
    void SetMargin(float newSharedMargin);

    bool IsMoving() const;
    // True only when all the springs rest, since it negates a test that one moving spring
    // satisfies.
    bool HasStopped() const { return !IsMoving(); }
    bool IsCentered() const;
    // True as soon as one spring is off its starting value or still moving, as a spring under way
    // does not count as centred.
    bool IsNotCentered() const { return !IsCentered(); }

    // Includes the attributes by default, unlike Single's version without arguments.
    virtual std::string ToString() const { return ToString(true); }
    virtual std::string ToString(bool showAttributes) const;

protected:
    // Leaves the set with no springs; a derived constructor has to call InitializeSet before the
    // elements are used.
    ClassTypeSet() = default;

    void InitializeSet(int setSize, std::string setSizeName, bool useAdvancedElastics,
                       const std::vector<float>& inputValues);

    void SetTargetFor(int elasticIndex, float newTargetValue) {
        Element(elasticIndex).SetTarget(newTargetValue);
    }
    void SetTargetAndUpdateFor(int elasticIndex, float newTargetValue) {
        Element(elasticIndex).SetTargetAndUpdate(newTargetValue);
    }
    void ForceSetTargetFor(int elasticIndex, float newTargetValue) {
        Element(elasticIndex).ForceSetTarget(newTargetValue);
    }
    // A plain spring keeps its friction; an Advanced one gets a new tension
    // without friction.
    virtual void SetTensionFor(int elasticIndex, float newTension) {
        // Which of the two behaviours applies is settled by the virtual SetTension of the spring
        // itself.
        Element(elasticIndex).SetTension(newTension);
    }
    void SetMarginFor(int elasticIndex, float newMargin) { Element(elasticIndex).SetMargin(newMargin); }
    float GetTargetValueFor(int elasticIndex) const { return Element(elasticIndex).TargetValue(); }
    float GetSmoothValueFor(int elasticIndex) const { return Element(elasticIndex).SmoothValue(); }
    bool GetIsMovingFor(int elasticIndex) const { return Element(elasticIndex).IsMoving(); }
    bool GetHasStoppedFor(int elasticIndex) const { return Element(elasticIndex).HasStopped(); }
    bool GetIsCenteredFor(int elasticIndex) const { return Element(elasticIndex).IsCentered(); }
    bool GetIsNotCenteredFor(int elasticIndex) const { return Element(elasticIndex).IsNotCentered(); }
    std::string GetAttributesStringFor(int elasticIndex) const {
        return Element(elasticIndex).GetAttributesString();
    }

private:
    Single& Element(int elasticIndex) const;
    std::string GetTargetValueAsStringFor(int elasticIndex) const;
    std::string GetSmoothValueAsStringFor(int elasticIndex) const;

    // Just one of these two containers is filled, as usingAdvancedElastics selects; the other
    // stays empty. Element relies on the flag and the filled container agreeing.
    std::vector<std::unique_ptr<Single>> elastics;
    std::vector<std::unique_ptr<Advanced>> elasticsAdvanced;
    int setSize = 0;
    std::string setSizeName;
    bool usingAdvancedElastics = false;
};

namespace detail {
// Component i of a vector of the set's type: x, y, z, w, v, u.
template <class Vec>
float ComponentOf(const Vec& vector, int index) {
    // The first two components are read unconditionally, so a vector type needs at least x and y.
    // The later ones are tested for at compile time.
    switch (index) {
        case 0:
            return vector.x;
        case 1:
            return vector.y;
        case 2:
            // The access is compiled only if the type has the member. For a two-component vector
            // this case is empty and control falls to the final return of 0.
            if constexpr (requires { vector.z; }) return vector.z;
            break;
        case 3:
            if constexpr (requires { vector.w; }) return vector.w;
            break;
        case 4:
            if constexpr (requires { vector.v; }) return vector.v;
            break;
        case 5:
            if constexpr (requires { vector.u; }) return vector.u;
            break;
        default:
            break;
    }
    return 0;
}
template <class Vec, size_t... I>
Vec MakeVector(const std::array<float, sizeof...(I)>& values, std::index_sequence<I...>) {
    // Expands to Vec(values[0], values[1], ...), so the constructor of the vector type must take
    // its components in the element order x, y, z, w, v, u.
    return Vec(values[I]...);
}

// Named arrays are needed because a string literal cannot be a template argument, while the
// address of a constant with linkage can.
inline constexpr char pairName[] = "Pair";
inline constexpr char trioName[] = "Trio";
inline constexpr char quadName[] = "Quad";
inline constexpr char quintName[] = "Quint";
inline constexpr char hexName[] = "Hex";
}  // namespace detail

// The component-letter operations every set has; the sets below fix the
// size, the name and the vector type.
template <int sizeOfSet, class Vec, const char* nameOfSet>
class ComponentSet : public ClassTypeSet {
    template <class... F>
    static constexpr bool AllFloats = (std::is_convertible_v<F, float> && ...);
    // 4 + k × (size − 1) values for k from 0 to 4.
    static constexpr bool IsValueCount(size_t count) {
        // For size 3 the counts 4, 6, 8, 10 and 12 pass; 5 fails on the remainder and 14 because
        // it would need k = 5. The test for at least 4 comes first, since the unsigned subtraction
        // would wrap around below that. The size must be 2 or more, or the divisor would be zero.
        return count >= 4 && (count - 4) % (sizeOfSet - 1) == 0 && (count - 4) / (sizeOfSet - 1) <= 4;
    }

public:
    template <class... F>
    requires(IsValueCount(sizeof...(F)) && AllFloats<F...>) explicit ComponentSet(F... values) {
        // The false selects plain Single springs. The casts let whole numbers be passed, which a
        // braced list of floats would otherwise refuse as narrowing.
        InitializeSet(sizeOfSet, nameOfSet, false, {static_cast<float>(values)...});
    }

    template <class... F>
    requires(sizeof...(F) == sizeOfSet && AllFloats<F...>) void SetTargets(F... newTargetValues) {
        // The argument count must equal the size, so three targets for a Pair do not compile. The
        // method is named through ComponentSet because a protected base member may not be
        // addressed as a member of ClassTypeSet from here; the resulting pointer still has the
        // base type that PerElement expects.
        ForEach(&ComponentSet::SetTargetFor, Values{static_cast<float>(newTargetValues)...});
    }
    void SetTargets(const Vec& newTargetValues) { ForEach(&ComponentSet::SetTargetFor, newTargetValues); }
    template <class... F>
    requires(sizeof...(F) == sizeOfSet && AllFloats<F...>) void SetTargetsAndUpdate(F... newTargetValues) {
        ForEach(&ComponentSet::SetTargetAndUpdateFor, Values{static_cast<float>(newTargetValues)...});
    }
    void SetTargetsAndUpdate(const Vec& newTargetValues) {
        // Elements are set and stepped one after the other, in index order, and each makes at most
        // one step.
        ForEach(&ComponentSet::SetTargetAndUpdateFor, newTargetValues);
    }
    template <class... F>
    requires(sizeof...(F) == sizeOfSet && AllFloats<F...>) void ForceSetTargets(F... newTargetValues) {
        // Leaves all elements at rest on their targets, so IsMoving is false directly afterwards.
        ForEach(&ComponentSet::ForceSetTargetFor, Values{static_cast<float>(newTargetValues)...});
    }
    void ForceSetTargets(const Vec& newTargetValues) {
        ForEach(&ComponentSet::ForceSetTargetFor, newTargetValues);
    }
    template <class... F>
    requires(sizeof...(F) == sizeOfSet && AllFloats<F...>) void SetTensions(F... newTensions) {
        // A single new tension does not disturb the targets or the current positions of the
        // springs; it changes just how fast they close in.
        ForEachTension(Values{static_cast<float>(newTensions)...});
    }
    void SetTensions(const Vec& newTensions) { ForEachTension(ToArray(newTensions)); }
    template <class... F>
    requires(sizeof...(F) == sizeOfSet && AllFloats<F...>) void SetMargins(F... newMargins) {
        // A wider margin lets an element come to rest earlier, with a larger final jump onto its
        // target.
        ForEach(&ComponentSet::SetMarginFor, Values{static_cast<float>(newMargins)...});
    }
    void SetMargins(const Vec& newMargins) { ForEach(&ComponentSet::SetMarginFor, newMargins); }

    // Builds a new vector on each call, so changing the result does not affect the springs.
    Vec SmoothValues() const { return Collect(&ComponentSet::GetSmoothValueFor); }
    Vec TargetValues() const { return Collect(&ComponentSet::GetTargetValueFor); }

    // Only a pair has it: the first element's smooth value less the second's.
    float SmoothResultValue() const requires(sizeOfSet == 2) {
        // Smooth values of 7 and 5 give 2. If both springs share a target, the result returns to 0
        // once both rest, even when their tensions differ.
        return GetSmoothValueFor(0) - GetSmoothValueFor(1);
    }

#define ELASTIC_SET_COMPONENT(C, I)                                            \
    void SetTarget##C(float newTargetValue) requires(sizeOfSet > I) {          \
        SetTargetFor(I, newTargetValue);                                       \
    }                                                                          \
    void SetTargetAndUpdate##C(float newTargetValue) requires(sizeOfSet > I) { \
        SetTargetAndUpdateFor(I, newTargetValue);                              \
    }                                                                          \
    void ForceSetTarget##C(float newTargetValue) requires(sizeOfSet > I) {     \
        ForceSetTargetFor(I, newTargetValue);                                  \
    }                                                                          \
    void SetTension##C(float newTension) requires(sizeOfSet > I) {             \
        SetTensionFor(I, newTension);                                          \
    }                                                                          \
    void SetMargin##C(float newMargin) requires(sizeOfSet > I) {               \
        SetMarginFor(I, newMargin);                                            \
    }                                                                          \
    float SmoothValue##C() const requires(sizeOfSet > I) {                     \
        return GetSmoothValueFor(I);                                           \
    }                                                                          \
    float TargetValue##C() const requires(sizeOfSet > I) {                     \
        return GetTargetValueFor(I);                                           \
    }                                                                          \
    bool IsMoving##C() const requires(sizeOfSet > I) {                         \
        return GetIsMovingFor(I);                                              \
    }                                                                          \
    bool HasStopped##C() const requires(sizeOfSet > I) {                       \
        return GetHasStoppedFor(I);                                            \
    }                                                                          \
    bool IsCentered##C() const requires(sizeOfSet > I) {                       \
        return GetIsCenteredFor(I);                                            \
    }                                                                          \
    bool IsNotCentered##C() const requires(sizeOfSet > I) {                    \
        return GetIsNotCenteredFor(I);                                         \
    }
    // These indices must match the cases of detail::ComponentOf. Otherwise SetTargetZ and the z of
    // a vector given to SetTargets would reach different springs.
    ELASTIC_SET_COMPONENT(X, 0)
    ELASTIC_SET_COMPONENT(Y, 1)
    ELASTIC_SET_COMPONENT(Z, 2)
    ELASTIC_SET_COMPONENT(W, 3)
    ELASTIC_SET_COMPONENT(V, 4)
    ELASTIC_SET_COMPONENT(U, 5)
#undef ELASTIC_SET_COMPONENT

private:
    using PerElement = void (ClassTypeSet::*)(int, float);
    using Values = std::array<float, sizeOfSet>;

    // Puts vector input into the same form as separate arguments, so both kinds of overload share
    // one loop.
    static Values ToArray(const Vec& vector) {
        Values values{};
        for (int i = 0; i < sizeOfSet; ++i) values[static_cast<size_t>(i)] = detail::ComponentOf(vector, i);
        return values;
    }
    void ForEach(PerElement operation, const Values& values) {
        // Calls the chosen base method on this set, handing element i the value at position i.
        for (int i = 0; i < sizeOfSet; ++i) (this->*operation)(i, values[static_cast<size_t>(i)]);
    }
    void ForEach(PerElement operation, const Vec& values) {
        ForEach(operation, ToArray(values));
    }
    // Through the virtual slot, as the shared tension does.
    void ForEachTension(const Values& values) {
        for (int i = 0; i < sizeOfSet; ++i) SetTensionFor(i, values[static_cast<size_t>(i)]);
    }
    // The counterpart of ForEach: reads each element into an array, then unpacks that array into
    // the constructor of Vec. The index sequence has to be as long as the array, which is why both
    // use sizeOfSet.
    Vec Collect(float (ClassTypeSet::*read)(int) const) const {
        Values values{};
        for (int i = 0; i < sizeOfSet; ++i) values[static_cast<size_t>(i)] = (this->*read)(i);
        return detail::MakeVector<Vec>(values, std::make_index_sequence<sizeOfSet>{});
    }
};

// The inherited constructor accepts 4 to 8 values here. Pair(1, 2, 5, 0, 0.001) gives tensions 1
// and 2 and shares the rest.
class Pair : public ComponentSet<2, engine::Vector2, detail::pairName> {
public:
    using ComponentSet::ComponentSet;
};
// Elements 0 to 2 map to x, y and z; valid value counts rise in steps of two, from 4 to 12.
class Trio : public ComponentSet<3, engine::Vector3, detail::trioName> {
public:
    using ComponentSet::ComponentSet;
};
// Takes 4, 7, 10, 13 or 16 values. Seven means four tensions followed by one shared starting
// value, friction and margin.
class Quad : public ComponentSet<4, engine::Vector4, detail::quadName> {
public:
    using ComponentSet::ComponentSet;
};
// Takes 4, 8, 12, 16 or 20 values; with 8, the first five are the tensions.
class Quint : public ComponentSet<5, Vector5, detail::quintName> {
public:
    using ComponentSet::ComponentSet;
};
// Takes 4, 9, 14, 19 or 24 values. It is the largest size that the component letters cover: a
// seventh element would have no case in ComponentOf and would read as 0.
class Hex : public ComponentSet<6, Vector6, detail::hexName> {
public:
    using ComponentSet::ComponentSet;
};

}  // namespace game::Elastic
