#pragma once
// Small statistics holders of MathUtils: fixed-length windows over the last
// values added (the run loop's 20 frame durations, the camera's 10 speeds,
// the touch input's 3 presses), running minima and maxima, and a float that
// steps through a range.
//
// Until a window is full each value takes the next free slot; from then on
// every new value pushes the oldest one out. An empty window answers -1; a
// window holding one value answers that value for every question.

#include <cstddef>
#include <string>
#include <vector>

#include "numeric/Range.h"

namespace game::MathUtils {

class ClasstypeBuffers {
public:
    int LengthMax() const { return m_lengthMax; }
    int TotalStored() const { return m_totalStored; }
    bool IsEmpty() const { return m_isEmpty; }
    // Forgets the values; the slots keep their old contents until overwritten.
    void Clear();

protected:
    ClasstypeBuffers() = default;
    // A length below 1 logs and uses 1; returns the length used.
    int InitializeBuffer(int length, bool clearCurrentValues);
    void AppendTotalsAndFlags();
    int LastIndex() const { return NextFreeIndex - 1; }
    // The stored slots that lie inside an array of that size (a shrinking
    // resize may leave NextFreeIndex beyond it).
    int ReadableSlots(size_t arraySize) const;

    int NextFreeIndex = 0;
    bool isFilled = false;
    bool hasMultipleValues = false;

private:
    int m_lengthMax = 1;
    int m_totalStored = 0;
    bool m_isEmpty = true;
};

class Buffer : public ClasstypeBuffers {
public:
    enum class Operation { Minimum = 0, Maximum = 1, Smallest = 2, Largest = 3, Average = 4 };

    explicit Buffer(int length);
    // A zero-filled array of the new length; without clearCurrentValues the
    // counters go on, and reads stay inside the new array.
    void SetNew(int newLength, bool clearCurrentValues);
    void Add(float valueToAdd);

    float GetAverage() const { return Get(Operation::Average); }
    float GetMinimum() const { return Get(Operation::Minimum); }
    float GetMaximum() const { return Get(Operation::Maximum); }
    float GetSmallest() const { return Get(Operation::Smallest); }
    float GetLargest() const { return Get(Operation::Largest); }
    float AddAndGetAverage(float valueToAdd);
    float AddAndGetMinimum(float valueToAdd);
    float AddAndGetMaximum(float valueToAdd);
    float AddAndGetSmallest(float valueToAdd);
    float AddAndGetLargest(float valueToAdd);
    float GetLast() const;
    bool Contains(int queryValue) const;
    // The first slot in "0.00", then every further slot of the whole array.
    std::string ToString() const;

private:
    float Get(Operation goal) const;
    int StoredSlots() const;

    std::vector<float> array;
};

class BufferInt : public ClasstypeBuffers {
public:
    enum class Operation { Minimum = 0, Maximum = 1, Smallest = 2, Largest = 3 };

    explicit BufferInt(int length);
    void SetNewLength(int newLength, bool clearCurrentValues);
    void Add(int valueToAdd);

    int GetMinimum() const { return Get(Operation::Minimum); }
    int GetMaximum() const { return Get(Operation::Maximum); }
    int GetSmallest() const { return Get(Operation::Smallest); }
    int GetLargest() const { return Get(Operation::Largest); }
    float AddAndGetAverage(int valueToAdd);
    int AddAndGetMinimum(int valueToAdd);
    int AddAndGetMaximum(int valueToAdd);
    int AddAndGetSmallest(int valueToAdd);
    int AddAndGetLargest(int valueToAdd);
    int GetLast() const;
    bool Contains(int queryValue) const;
    // Every slot of the whole array.
    std::string ToString() const;

private:
    int Get(Operation goal) const;
    float GetAverage() const;
    int StoredSlots() const;

    std::vector<int> array;
};

// The running minimum (minMode) or maximum of the values shown; -1 before
// the first, which is always taken.
class RunningFloat {
public:
    explicit RunningFloat(bool minMode_) : minMode(minMode_) {}
    float result() const { return m_result; }
    bool CheckAgainst(float checkValue);
    void Add(float newValue) { CheckAgainst(newValue); }

private:
    float m_result = -1.0f;
    bool minMode;
    bool firstValue = true;
};

class RunningInt {
public:
    explicit RunningInt(bool minMode_) : minMode(minMode_) {}
    int result() const { return m_result; }
    bool CheckAgainst(int checkValue);
    void Add(int newValue) { CheckAgainst(newValue); }

private:
    int m_result = -1;
    bool minMode;
    bool firstValue = true;
};

// Advances by a fixed step inside a range, wrapping at the ends or, with
// reboundOffMax, bouncing back and reversing the step.
class SteppedFloat {
public:
    SteppedFloat(float stepSize, float minValue, float maxValue);
    SteppedFloat(float stepSize, float minValue, float maxValue, bool reboundOffMax);
    float GetNext();

private:
    float value;
    Range range;
    float step;
    bool rebound;
};

}  // namespace game::MathUtils
