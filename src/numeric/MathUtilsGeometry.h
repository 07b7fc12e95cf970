#pragma once
// Plane geometry of MathUtils: distances and hypotenuses, the jump parabola,
// trigonometry in radians and degrees (pi as a float), points on circles,
// ellipses and curves, the camera distance of a field of view and the place of
// a signed distance between two ranges.

#include "engine/core/Vector.h"
#include "numeric/Tri.h"

namespace game::MathUtils {

class Range;

float Distance(float firstFloat, float secondFloat);
// Signed firstFloat - secondFloat unless returnAbs.
float Distance(float firstFloat, float secondFloat, bool returnAbs);
int DistanceInt(int firstValue, int secondValue);
int DistanceAsInt(float firstValue, float secondValue);
float Distance(engine::Vector2 pairOfValues);
int DistanceAsInt(engine::Vector2 pairOfValues);
float Distance(float firstX, float secondX, float firstY, float secondY);
int DistanceAsInt(float firstX, float secondX, float firstY, float secondY);
float DistanceInt(int firstIntX, int secondIntX, int firstIntY, int secondIntY);
float Distance(float firstX, float secondX, float firstY, float secondY, float firstZ, float secondZ);
float Distance(float firstX, float firstY, float firstZ, engine::Vector3 secondXYZ);
float Distance(engine::Vector3 firstXYZ, float secondX, float secondY, float secondZ);
float Distance(engine::Vector3 firstXYZ, engine::Vector3 secondXYZ);
float Hypotenuse(float firstSide, float secondSide);
float Hypotenuse(engine::Vector2 firstAndSecondSide);
int HypotenuseInt(int firstSide, int secondSide);
float Sqrd(float value);
float Sqrt(float value);
// Top MaxY at posX 0, zeros at plus and minus startPosX.
float MathParabola(float startPosX, float MaxY, float posX);

float ToRadians(float degrees);
float ToDegrees(float radians);
float Sin(float radians);
float Cos(float radians);
float Tan(float radians);
float SinFromDegrees(float degrees);
float CosFromDegrees(float degrees);
float TanFromDegrees(float degrees);
float ArcSin(float oppositeOverHypotinuse);
float ArcSin(float opposite, float hypotinuse);
float ArcCos(float adjacentOverHypotinuse);
float ArcCos(float adjacent, float hypotinuse);
// One quotient, not a two-argument angle.
float ArcTan(float oppositeOverAdjacent);
float ArcTan(float opposite, float adjacent);
float ArcSinInDegrees(float oppositeOverHypotinuse);
float ArcSinInDegrees(float opposite, float hypotinuse);
float ArcCosInDegrees(float adjacentOverHypotinuse);
float ArcCosInDegrees(float adjacent, float hypotinuse);
float ArcTanInDegrees(float oppositeOverAdjacent);
float ArcTanInDegrees(float opposite, float adjacent);

engine::Vector2 FromPollar(float radians, float radius);
engine::Vector2 FromCircular(float radians, float radius);
engine::Vector2 FromEliptical(float radians, float xRadius, float yRadius);
engine::Vector2 FromCircular(float radians, float xRadius, float yRadius);
engine::Vector2 FromEliptical(float radians, engine::Vector2 radii);
engine::Vector2 FromCircular(float radians, engine::Vector2 radii);
// The ellipse moved so that angle 0 lies at the origin.
engine::Vector2 FromCurvedX(float radians, float xRadius, float yRadius);
engine::Vector2 FromCurvedX(float radians, float radius);

// The distance at which a frame of height 1 fills a view of that angle.
float ToZollyDistance(float fieldOfView);
float ToZollyDistance(float fieldOfView, float startingFieldOfView);
float ToZollyDistance(float fieldOfView, float startingFieldOfView, float multIfLesserThanStarting,
                      float multIfGreaterThanStarting);

// False: beyond both ranges; True: in rangePos; Special True: in rangeNeg
// (measured on minus the distance); Special False: between the two, with
// distancePercent 1.
Quad WithinRanges(float distanceSigned, const Range& rangePos, const Range& rangeNeg, float& distancePercent);

}  // namespace game::MathUtils
