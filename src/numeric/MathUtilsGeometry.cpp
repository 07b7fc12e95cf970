/*
 * Turns coordinates, sides and angles into distances, angles and points. The wider distance
 * overloads reduce their arguments to differences per axis and pass them through Hypotenuse, so
 * Sqrd and Sqrt carry the plane and space cases. The degree variants convert around the radian
 * functions, and the circle functions end in FromEliptical. Nothing here keeps state between
 * calls. WithinRanges alone writes to a caller's variable as well as returning a result.
 */
#include "numeric/MathUtilsGeometry.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "numeric/MathUtilsBounds.h"
#include "numeric/Range.h"

namespace game::MathUtils {

float Distance(float firstFloat, float secondFloat) {
    return std::fabs(firstFloat - secondFloat);
}
float Distance(float firstFloat, float secondFloat, bool returnAbs) {
    return returnAbs ? Distance(firstFloat, secondFloat) : firstFloat - secondFloat;
}
// Subtracting as unsigned wraps instead of overflowing a signed int. For 3 and 8 the difference
// wraps, casts back to -5, and AbsInt makes it 5. The result is the true distance while the
// difference fits an int.
int DistanceInt(int firstValue, int secondValue) {
    return AbsInt(static_cast<int>(static_cast<unsigned>(firstValue) - static_cast<unsigned>(secondValue)));
}
int DistanceAsInt(float firstValue, float secondValue) {
    return engine::SaturateToInt(Distance(firstValue, secondValue));
}
float Distance(engine::Vector2 pairOfValues) {
    return Distance(pairOfValues.x, pairOfValues.y);
}
int DistanceAsInt(engine::Vector2 pairOfValues) {
    return DistanceAsInt(pairOfValues.x, pairOfValues.y);
}
// Arguments go axis by axis, both x values first, not point by point. Distance(1, 4, 2, 6) has
// sides 3 and 4 and gives 5.
float Distance(float firstX, float secondX, float firstY, float secondY) {
    return Hypotenuse(Distance(firstX, secondX), Distance(firstY, secondY));
}
int DistanceAsInt(float firstX, float secondX, float firstY, float secondY) {
    return engine::SaturateToInt(Distance(firstX, secondX, firstY, secondY));
}
// Returns a float, yet a whole number, because HypotenuseInt has already converted the root to
// int.
float DistanceInt(int firstIntX, int secondIntX, int firstIntY, int secondIntY) {
    return static_cast<float>(
        HypotenuseInt(DistanceInt(firstIntX, secondIntX), DistanceInt(firstIntY, secondIntY)));
}
// The distance in the xy plane becomes one side and the z difference the other: differences 3, 4
// and 12 give 5, then 13.
float Distance(float firstX, float secondX, float firstY, float secondY, float firstZ, float secondZ) {
    return Hypotenuse(Distance(firstX, secondX, firstY, secondY), Distance(firstZ, secondZ));
}
float Distance(float firstX, float firstY, float firstZ, engine::Vector3 secondXYZ) {
    return Distance(firstX, secondXYZ.x, firstY, secondXYZ.y, firstZ, secondXYZ.z);
}
float Distance(engine::Vector3 firstXYZ, float secondX, float secondY, float secondZ) {
    return Distance(firstXYZ.x, secondX, firstXYZ.y, secondY, firstXYZ.z, secondZ);
}
float Distance(engine::Vector3 firstXYZ, engine::Vector3 secondXYZ) {
    return Distance(firstXYZ.x, secondXYZ.x, firstXYZ.y, secondXYZ.y, firstXYZ.z, secondXYZ.z);
}
float Hypotenuse(float firstSide, float secondSide) {
    return Sqrt(Sqrd(firstSide) + Sqrd(secondSide));
}
float Hypotenuse(engine::Vector2 firstAndSecondSide) {
    return Hypotenuse(firstAndSecondSide.x, firstAndSecondSide.y);
}
// The sides are squared as floats, so large ints cannot overflow, but sides above 2^24 may lose
// their lowest digits.
int HypotenuseInt(int firstSide, int secondSide) {
    return engine::SaturateToInt(Hypotenuse(static_cast<float>(firstSide), static_cast<float>(secondSide)));
}
float Sqrd(float value) {
    return value * value;
}
float Sqrt(float value) {
    return engine::Mathf::Sqrt(value);
}
// startPosX is squared, so its sign has no effect, but it must not be 0. MathParabola(2, 8, 1) is
// 8 - 8 / 4 * 1 = 6.
float MathParabola(float startPosX, float MaxY, float posX) {
    return MaxY - MaxY / (startPosX * startPosX) * posX * posX;
}

float ToRadians(float degrees) {
    return degrees * Pi / 180.0f;
}
float ToDegrees(float radians) {
    return radians * 180.0f / Pi;
}
float Sin(float radians) {
    return engine::Mathf::Sin(radians);
}
float Cos(float radians) {
    return engine::Mathf::Cos(radians);
}
float Tan(float radians) {
    return engine::Mathf::Tan(radians);
}
float SinFromDegrees(float degrees) {
    return Sin(ToRadians(degrees));
}
float CosFromDegrees(float degrees) {
    return Cos(ToRadians(degrees));
}
float TanFromDegrees(float degrees) {
    return Tan(ToRadians(degrees));
}
float ArcSin(float oppositeOverHypotinuse) {
    return engine::Mathf::Asin(oppositeOverHypotinuse);
}
// hypotinuse must not be 0, and the quotient has to lie in -1..1, where an arc sine exists.
float ArcSin(float opposite, float hypotinuse) {
    return ArcSin(opposite / hypotinuse);
}
float ArcCos(float adjacentOverHypotinuse) {
    return engine::Mathf::Acos(adjacentOverHypotinuse);
}
float ArcCos(float adjacent, float hypotinuse) {
    return ArcCos(adjacent / hypotinuse);
}
float ArcTan(float oppositeOverAdjacent) {
    return engine::Mathf::Atan(oppositeOverAdjacent);
}
// The quotient loses the signs of the two sides: (1, 1) and (-1, -1) give the same angle.
float ArcTan(float opposite, float adjacent) {
    return ArcTan(opposite / adjacent);
}
float ArcSinInDegrees(float oppositeOverHypotinuse) {
    return ToDegrees(ArcSin(oppositeOverHypotinuse));
}
float ArcSinInDegrees(float opposite, float hypotinuse) {
    return ToDegrees(ArcSin(opposite, hypotinuse));
}
float ArcCosInDegrees(float adjacentOverHypotinuse) {
    return ToDegrees(ArcCos(adjacentOverHypotinuse));
}
float ArcCosInDegrees(float adjacent, float hypotinuse) {
    return ToDegrees(ArcCos(adjacent, hypotinuse));
}
float ArcTanInDegrees(float oppositeOverAdjacent) {
    return ToDegrees(ArcTan(oppositeOverAdjacent));
}
float ArcTanInDegrees(float opposite, float adjacent) {
    return ToDegrees(ArcTan(opposite, adjacent));
}

engine::Vector2 FromPollar(float radians, float radius) {
    return FromEliptical(radians, radius, radius);
}
engine::Vector2 FromCircular(float radians, float radius) {
    return FromEliptical(radians, radius, radius);
}
// Angle 0 gives (xRadius, 0) and a quarter turn about (0, yRadius).
engine::Vector2 FromEliptical(float radians, float xRadius, float yRadius) {
    return {Cos(radians) * xRadius, Sin(radians) * yRadius};
}
engine::Vector2 FromCircular(float radians, float xRadius, float yRadius) {
    return FromEliptical(radians, xRadius, yRadius);
}
engine::Vector2 FromEliptical(float radians, engine::Vector2 radii) {
    return FromEliptical(radians, radii.x, radii.y);
}
engine::Vector2 FromCircular(float radians, engine::Vector2 radii) {
    return FromEliptical(radians, radii.x, radii.y);
}
// Taking 1 from the cosine keeps x between 0 and -2 * xRadius for a positive radius; half a turn
// gives about (-2 * xRadius, 0).
engine::Vector2 FromCurvedX(float radians, float xRadius, float yRadius) {
    return {(Cos(radians) - 1.0f) * xRadius, Sin(radians) * yRadius};
}
engine::Vector2 FromCurvedX(float radians, float radius) {
    return FromCurvedX(radians, radius, radius);
}

// fieldOfView is in degrees and must not be 0. 90 gives 0.5 / tan(45) = 0.5 and 60 about 0.866, so
// a narrower view needs more distance.
float ToZollyDistance(float fieldOfView) {
    return 0.5f / TanFromDegrees(fieldOfView * 0.5f);
}
// Positive when the view is narrower than at the start: 60 from 90 gives about 0.366.
float ToZollyDistance(float fieldOfView, float startingFieldOfView) {
    return ToZollyDistance(fieldOfView) - ToZollyDistance(startingFieldOfView);
}
float ToZollyDistance(float fieldOfView, float startingFieldOfView, float multIfLesserThanStarting,
                      float multIfGreaterThanStarting) {
    float difference = ToZollyDistance(fieldOfView, startingFieldOfView);
    return difference *
           (fieldOfView < startingFieldOfView ? multIfLesserThanStarting : multIfGreaterThanStarting);
}

Quad WithinRanges(float distanceSigned, const Range& rangePos, const Range& rangeNeg,
                  float& distancePercent) {
    // Set first so that the exit beyond both ranges leaves a defined value.
    distancePercent = 0.0f;
    // rangeNeg is written in positive numbers, hence the minus signs. This test must come before
    // the last return, which would otherwise also take distances beyond the ranges for the gap
    // between them.
    if (distanceSigned > rangePos.Max() || distanceSigned < -rangeNeg.Max()) return Quad(0);
    // rangePos is asked first and wins if both ranges would accept the distance.
    if (rangePos.Contains(distanceSigned)) {
        distancePercent = rangePos.ToPercent(distanceSigned);
        return Quad(1);
    }
    if (rangeNeg.Contains(-distanceSigned)) {
        distancePercent = rangeNeg.ToPercent(-distanceSigned);
        return Quad(2);
    }
    distancePercent = 1.0f;
    return Quad(3);
}

}  // namespace game::MathUtils
