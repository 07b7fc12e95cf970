/*
 * Shifts objects by reading a position, adding an amount per axis and writing the sum back in the
 * same space. Control runs down one chain: a speed function scales its velocity by the frame time
 * and calls the move for the same axes, a testing move drops none subjects, and a working move
 * does the arithmetic. The overloads share names, so argument types decide the route: a transform
 * handle with every argument given picks the untested working form, a Subject goes through the
 * test. Moves add up over calls, so a speed holds its rate only when called once per frame.
 */
#pragma once
// Relative moves (by an amount) and frame-time speeds (by a velocity times
// the engine's smoothed frame time). Flags come as `local`, then `reverse`
// (move the opposite way); absent flags are false. The working form of each
// move family takes a transform, one amount per named axis and both flags and
// does not test its transform; every other member tests its subject.
//
// A three-float vector given to a pair member supplies the components the
// pair names (x and y for XY, x and z for XZ, y and z for YZ), unlike the
// position setters.

#include "engine/core/Time.h"
#include "scene_helpers/TransformUtilsPosition.h"

namespace game::TransformUtils {

// ---- working forms ----
namespace detail {
// Adds the amounts (negated when reversed) to the named components.
template <int Mask>
void MoveBy(const engine::Ref<engine::Transform>& subject, float first, float second, bool local,
            bool reverse) {
    // Reversing negates, so a negative amount with reverse moves in the positive direction: -2
    // becomes +2.
    if (reverse) {
        first = -first;
        second = -second;
    }
    // The read and the write must get the same flag; a position read in one space and written in
    // the other would make the object jump.
    engine::Vector3 p = ReadPosition(subject, local);
    // Starting from zero keeps the axes outside the mask at 0, so their values are written back as
    // they were read. For the y and z axes, the amounts 2 and 3 become (0, 2, 3), and (1, 1, 1)
    // ends at (1, 3, 4).
    engine::Vector3 by = Replace<Mask>(engine::Vector3::zero(), first, second);
    WritePosition(subject, {p.x + by.x, p.y + by.y, p.z + by.z}, local);
}
}  // namespace detail

// Changes all three axes and so needs no mask. The amounts are added along the axes of the chosen
// space; the subject's own rotation does not turn them.
inline void Move(const engine::Ref<engine::Transform>& subject, float moveByX, float moveByY, float moveByZ,
                 bool local, bool reverse) {
    if (reverse) {
        moveByX = -moveByX;
        moveByY = -moveByY;
        moveByZ = -moveByZ;
    }
    auto p = detail::ReadPosition(subject, local);
    detail::WritePosition(subject, {p.x + moveByX, p.y + moveByY, p.z + moveByZ}, local);
}
// With one axis in the mask only the first amount counts; the second is filled with 0.
inline void MoveX(const engine::Ref<engine::Transform>& subject, float moveByX, bool local, bool reverse) {
    detail::MoveBy<detail::AxisX>(subject, moveByX, 0, local, reverse);
}
inline void MoveY(const engine::Ref<engine::Transform>& subject, float moveByY, bool local, bool reverse) {
    detail::MoveBy<detail::AxisY>(subject, moveByY, 0, local, reverse);
}
inline void MoveZ(const engine::Ref<engine::Transform>& subject, float moveByZ, bool local, bool reverse) {
    detail::MoveBy<detail::AxisZ>(subject, moveByZ, 0, local, reverse);
}
inline void MoveXY(const engine::Ref<engine::Transform>& subject, float moveByX, float moveByY, bool local,
                   bool reverse) {
    detail::MoveBy<detail::AxisX | detail::AxisY>(subject, moveByX, moveByY, local, reverse);
}
inline void MoveXZ(const engine::Ref<engine::Transform>& subject, float moveByX, float moveByZ, bool local,
                   bool reverse) {
    detail::MoveBy<detail::AxisX | detail::AxisZ>(subject, moveByX, moveByZ, local, reverse);
}
inline void MoveYZ(const engine::Ref<engine::Transform>& subject, float moveByY, float moveByZ, bool local,
                   bool reverse) {
    detail::MoveBy<detail::AxisY | detail::AxisZ>(subject, moveByY, moveByZ, local, reverse);
}

// ---- testing members ----
inline void MoveX(Subject subject, float moveByX, bool local = false, bool reverse = false) {
    // Both flags are passed on because the working form has no defaults. With a transform handle
    // it is the closer match, so this does not call itself.
    if (subject) MoveX(subject.transform(), moveByX, local, reverse);
}
inline void MoveY(Subject subject, float moveByY, bool local = false, bool reverse = false) {
    if (subject) MoveY(subject.transform(), moveByY, local, reverse);
}
inline void MoveZ(Subject subject, float moveByZ, bool local = false, bool reverse = false) {
    if (subject) MoveZ(subject.transform(), moveByZ, local, reverse);
}

// A float as third argument picks this form, while a bool there is taken as the local flag of the
// single-amount form. An int converts to either equally well, so a call with two int amounts is
// ambiguous; writing the second as 2.0f settles it.
inline void MoveXY(Subject subject, float moveByX, float moveByY, bool local = false, bool reverse = false) {
    if (subject) MoveXY(subject.transform(), moveByX, moveByY, local, reverse);
}
inline void MoveXY(Subject subject, engine::Vector2 moveByXY, bool local = false, bool reverse = false) {
    MoveXY(subject, moveByXY.x, moveByXY.y, local, reverse);
}
inline void MoveXY(Subject subject, engine::Vector3 moveByXY, bool local = false, bool reverse = false) {
    MoveXY(subject, moveByXY.x, moveByXY.y, local, reverse);
}
// The amount goes to each axis in full and is not a length: 3 moves the subject about 4.24 along
// the diagonal.
inline void MoveXY(Subject subject, float moveByXY, bool local = false, bool reverse = false) {
    MoveXY(subject, moveByXY, moveByXY, local, reverse);
}

inline void MoveXZ(Subject subject, float moveByX, float moveByZ, bool local = false, bool reverse = false) {
    if (subject) MoveXZ(subject.transform(), moveByX, moveByZ, local, reverse);
}
// The vector's y is the amount for z here: (2, 5) adds 2 to x and 5 to z.
inline void MoveXZ(Subject subject, engine::Vector2 moveByXZ, bool local = false, bool reverse = false) {
    MoveXZ(subject, moveByXZ.x, moveByXZ.y, local, reverse);
}
inline void MoveXZ(Subject subject, engine::Vector3 moveByXZ, bool local = false, bool reverse = false) {
    MoveXZ(subject, moveByXZ.x, moveByXZ.z, local, reverse);
}
inline void MoveXZ(Subject subject, float moveByXZ, bool local = false, bool reverse = false) {
    MoveXZ(subject, moveByXZ, moveByXZ, local, reverse);
}

inline void MoveYZ(Subject subject, float moveByY, float moveByZ, bool local = false, bool reverse = false) {
    if (subject) MoveYZ(subject.transform(), moveByY, moveByZ, local, reverse);
}
// Both components shift by one axis: (2, 5) adds 2 to y and 5 to z.
inline void MoveYZ(Subject subject, engine::Vector2 moveByYZ, bool local = false, bool reverse = false) {
    MoveYZ(subject, moveByYZ.x, moveByYZ.y, local, reverse);
}
// Here the components keep their own axes: (9, 2, 5) adds 2 to y and 5 to z, and the 9 is dropped.
inline void MoveYZ(Subject subject, engine::Vector3 moveByYZ, bool local = false, bool reverse = false) {
    MoveYZ(subject, moveByYZ.y, moveByYZ.z, local, reverse);
}
inline void MoveYZ(Subject subject, float moveByYZ, bool local = false, bool reverse = false) {
    MoveYZ(subject, moveByYZ, moveByYZ, local, reverse);
}

inline void Move(Subject subject, float moveByX, float moveByY, float moveByZ, bool local = false,
                 bool reverse = false) {
    if (subject) Move(subject.transform(), moveByX, moveByY, moveByZ, local, reverse);
}
inline void Move(Subject subject, engine::Vector3 moveBy, bool local = false, bool reverse = false) {
    Move(subject, moveBy.x, moveBy.y, moveBy.z, local, reverse);
}
// As the amount applies to each axis, 1 moves the subject about 1.73 in space.
inline void Move(Subject subject, float moveBy, bool local = false, bool reverse = false) {
    Move(subject, moveBy, moveBy, moveBy, local, reverse);
}

// ---- speeds: velocity × smoothed frame time, then the matching move ----
// The transform forms with both flags reach the working move directly.
inline void SpeedX(const engine::Ref<engine::Transform>& subject, float velocityX, bool local, bool reverse) {
    // The subject is a transform handle and both flags are given, so this picks the untested
    // MoveX, and the caller must know the handle is not none. A velocity of 5 at a frame time of
    // 0.02 moves by 0.1.
    MoveX(subject, velocityX * engine::Time::smoothDelta(), local, reverse);
}
inline void SpeedY(const engine::Ref<engine::Transform>& subject, float velocityY, bool local, bool reverse) {
    MoveY(subject, velocityY * engine::Time::smoothDelta(), local, reverse);
}
inline void SpeedZ(const engine::Ref<engine::Transform>& subject, float velocityZ, bool local, bool reverse) {
    MoveZ(subject, velocityZ * engine::Time::smoothDelta(), local, reverse);
}
inline void SpeedXY(const engine::Ref<engine::Transform>& subject, float velocityX, float velocityY,
                    bool local, bool reverse) {
    MoveXY(subject, velocityX * engine::Time::smoothDelta(), velocityY * engine::Time::smoothDelta(), local,
           reverse);
}
inline void SpeedXZ(const engine::Ref<engine::Transform>& subject, float velocityX, float velocityZ,
                    bool local, bool reverse) {
    MoveXZ(subject, velocityX * engine::Time::smoothDelta(), velocityZ * engine::Time::smoothDelta(), local,
           reverse);
}
inline void SpeedYZ(const engine::Ref<engine::Transform>& subject, float velocityY, float velocityZ,
                    bool local, bool reverse) {
    MoveYZ(subject, velocityY * engine::Time::smoothDelta(), velocityZ * engine::Time::smoothDelta(), local,
           reverse);
}
inline void Speed(const engine::Ref<engine::Transform>& subject, float velocityX, float velocityY,
                  float velocityZ, bool local, bool reverse) {
    // The frame time is read once, so the three amounts share one factor.
    const float dt = engine::Time::smoothDelta();
    Move(subject, velocityX * dt, velocityY * dt, velocityZ * dt, local, reverse);
}

// The subject is passed on as a Subject, which picks the testing MoveX, so a none subject does
// nothing.
inline void SpeedX(Subject subject, float velocityX, bool local = false, bool reverse = false) {
    MoveX(subject, velocityX * engine::Time::smoothDelta(), local, reverse);
}
inline void SpeedY(Subject subject, float velocityY, bool local = false, bool reverse = false) {
    MoveY(subject, velocityY * engine::Time::smoothDelta(), local, reverse);
}
inline void SpeedZ(Subject subject, float velocityZ, bool local = false, bool reverse = false) {
    MoveZ(subject, velocityZ * engine::Time::smoothDelta(), local, reverse);
}

inline void SpeedXY(Subject subject, float velocityX, float velocityY, bool local = false,
                    bool reverse = false) {
    MoveXY(subject, velocityX * engine::Time::smoothDelta(), velocityY * engine::Time::smoothDelta(), local,
           reverse);
}
inline void SpeedXY(Subject subject, engine::Vector2 velocityXY, bool local = false, bool reverse = false) {
    MoveXY(subject, velocityXY * engine::Time::smoothDelta(), local, reverse);
}
inline void SpeedXY(Subject subject, engine::Vector3 velocityXY, bool local = false, bool reverse = false) {
    MoveXY(subject, velocityXY * engine::Time::smoothDelta(), local, reverse);
}
// Each axis gets the full velocity, so the speed along the diagonal is about 1.41 times the value
// given.
inline void SpeedXY(Subject subject, float velocityXY, bool local = false, bool reverse = false) {
    MoveXY(subject, velocityXY * engine::Time::smoothDelta(), local, reverse);
}

inline void SpeedXZ(Subject subject, float velocityX, float velocityZ, bool local = false,
                    bool reverse = false) {
    MoveXZ(subject, velocityX * engine::Time::smoothDelta(), velocityZ * engine::Time::smoothDelta(), local,
           reverse);
}
// Scaling keeps the vector a Vector2, so its y becomes the amount for z: (4, 2) at a frame time of
// 0.05 adds 0.2 to x and 0.1 to z.
inline void SpeedXZ(Subject subject, engine::Vector2 velocityXZ, bool local = false, bool reverse = false) {
    MoveXZ(subject, velocityXZ * engine::Time::smoothDelta(), local, reverse);
}
inline void SpeedXZ(Subject subject, engine::Vector3 velocityXZ, bool local = false, bool reverse = false) {
    MoveXZ(subject, velocityXZ * engine::Time::smoothDelta(), local, reverse);
}
inline void SpeedXZ(Subject subject, float velocityXZ, bool local = false, bool reverse = false) {
    MoveXZ(subject, velocityXZ * engine::Time::smoothDelta(), local, reverse);
}

inline void SpeedYZ(Subject subject, float velocityY, float velocityZ, bool local = false,
                    bool reverse = false) {
    MoveYZ(subject, velocityY * engine::Time::smoothDelta(), velocityZ * engine::Time::smoothDelta(), local,
           reverse);
}
inline void SpeedYZ(Subject subject, engine::Vector2 velocityYZ, bool local = false, bool reverse = false) {
    MoveYZ(subject, velocityYZ * engine::Time::smoothDelta(), local, reverse);
}
// The vector's x is scaled too but has no effect, since the move reads only y and z.
inline void SpeedYZ(Subject subject, engine::Vector3 velocityYZ, bool local = false, bool reverse = false) {
    MoveYZ(subject, velocityYZ * engine::Time::smoothDelta(), local, reverse);
}
inline void SpeedYZ(Subject subject, float velocityYZ, bool local = false, bool reverse = false) {
    MoveYZ(subject, velocityYZ * engine::Time::smoothDelta(), local, reverse);
}

// The amounts are worked out before Move tests the subject, so for a none subject the frame time
// is read but nothing moves.
inline void Speed(Subject subject, float velocityX, float velocityY, float velocityZ, bool local = false,
                  bool reverse = false) {
    const float dt = engine::Time::smoothDelta();
    Move(subject, velocityX * dt, velocityY * dt, velocityZ * dt, local, reverse);
}
inline void Speed(Subject subject, engine::Vector3 velocity, bool local = false, bool reverse = false) {
    Move(subject, velocity * engine::Time::smoothDelta(), local, reverse);
}
// With the same velocity on three axes, the speed through space is about 1.73 times the value
// given.
inline void Speed(Subject subject, float velocity, bool local = false, bool reverse = false) {
    Move(subject, velocity * engine::Time::smoothDelta(), local, reverse);
}

}  // namespace game::TransformUtils
