/*
 * Answers which routine and setting a kind's tiles run each frame, from two arrays indexed by the
 * kind's number. Both writers, SetNoAnimation and SetRoutine, go through TryPlace, which lets a
 * kind be claimed once; the readers ActionOf and PlaceOf give a neutral answer for a number
 * outside the enumeration. Table passes an empty table through the row families on first use,
 * unless a test table is set. SayUnset keeps its own record of reported kinds, apart from any
 * table.
 */
#include "obstacles/AnimDispatch.h"

#include <bitset>
#include <string>

#include "framework/Debuger.h"
#include "numeric/EnumUtils.h"
#include "obstacles/TileAnimator.h"

namespace game {

namespace {
// Each use of Slot comes after this test has passed. With kindCount 886, the numbers 0 and 885
// pass while -1 and 886 do not; unchecked, -1 would become a huge array index.
bool IsKind(AnimDispatch::AnimType animType) {
    int32_t kind = static_cast<int32_t>(animType);
    return kind >= 0 && kind < AnimDispatch::kindCount;
}

size_t Slot(AnimDispatch::AnimType animType) {
    return static_cast<size_t>(animType);
}
}  // namespace

const AnimDispatch& AnimDispatch::Table() {
    // Asked on each call, so a test can set or clear its table at any time.
    if (tableForTests) return *tableForTests;
    // Each family writes its own kinds; the order of the calls decides
    // nothing but which action of a doubled kind is kept.
    static const AnimDispatch table = [] {
        AnimDispatch built;
        AddNoAnimationRows(built);
        AddClipPlayerRows(built);
        AddClipSpecialCaseRows(built);
        AddRoutineRows(built);
        return built;
    }();
    return table;
}

const AnimDispatch::Action& AnimDispatch::ActionOf(AnimType animType) const {
    // One shared empty action, so the returned reference stays valid. Its routine is null, as is
    // that of a kind without animation, so a caller must test the routine before calling it.
    static const Action none;
    return IsKind(animType) ? actions[Slot(animType)] : none;
}

AnimDispatch::Place AnimDispatch::PlaceOf(AnimType animType) const {
    return IsKind(animType) ? places[Slot(animType)] : Place::Unset;
}

// Claims the kind's place and tells the writer whether it may go on. A number outside the
// enumeration is dropped silently, while a kind already placed is noted once per extra attempt.
bool AnimDispatch::TryPlace(AnimType animType, Place place) {
    if (!IsKind(animType)) return false;
    if (places[Slot(animType)] != Place::Unset) {
        doubled.push_back(animType);
        return false;
    }
    places[Slot(animType)] = place;
    return true;
}

void AnimDispatch::SetNoAnimation(AnimType animType) {
    TryPlace(animType, Place::NoAnimation);
}

void AnimDispatch::SetRoutine(AnimType animType, Routine routine, int32_t setting) {
    // The action is written only after the place is won, so a second row cannot replace the first
    // one's routine.
    if (TryPlace(animType, Place::Routine)) actions[Slot(animType)] = Action{routine, setting};
}

void AnimDispatch::SayUnset(AnimType animType) {
    static std::bitset<kindCount> said;
    // The log switch is tested before the kind is marked, so a kind met while logging is off can
    // still be reported later. The record is static: a kind reported under one table stays silent
    // under the next.
    if (!Debuger::EnableLog || !IsKind(animType) || said[Slot(animType)]) return;
    said.set(Slot(animType));
    Debuger::LogWarning("TLAN: WARNING: No routine animates " + EnumUtils::ToString(animType, false) +
                        " yet; its tiles stand still");
}

void AddNoAnimationRows(AnimDispatch& table) {
    using A = AnimDispatch::AnimType;
    for (A animType : {A::SuperJumper,
                       A::Null,
                       A::Wyrm,
                       A::PickupFloater,
                       A::Speeder,
                       A::EnemeyLaserBlock,
                       A::BigBean,
                       A::EnemyLv20FlyCube,
                       A::BackwardQueryLv26shangpoLeft,
                       A::BackwardQueryLv26shangpoRight,
                       A::EnemyLv28NetDie,
                       A::BeanLv28BouncePlate,
                       A::BeanLv28Net,
                       A::EnemyLv32VerticalLever,
                       A::BeanLv32Button,
                       A::EnemyLv32HorizontalLever,
                       A::BeanLv34Jump1Tile,
                       A::BeanLv34FatherChristmaShow,
                       A::BeanLv34FatherChristmaHide,
                       A::EnemyLv37GunLun,
                       A::BeanLv40ShowButton,
                       A::BeanLv40HideButton,
                       A::EnemyLv42Column,
                       A::EnemyLv42FieryRings,
                       A::BeanLv44ShootBall,
                       A::Random_Diamond_Pos,
                       A::Enemy_718_Level57_tv2,
                       A::Enemy_759_Level63_qiukuang,
                       A::Bean_768_Level63_Move_Right,
                       A::Bean_769_Level63_Move_Left,
                       A::Enemy_801_Level67_zhuzi02,
                       A::Incline_Start,
                       A::Incline_End,
                       A::Incline_Start_Left,
                       A::Enemy_897_Level75_RoleChange,
                       A::Enemy_1062_Level89,
                       A::Enemy_1063_Level89,
                       A::Enemy_1087_Level91,
                       A::Enemy_1088_Level91,
                       A::Enemy_1089_Level91,
                       A::Enemy_1108_Level93,
                       A::Enemy_1109_Level93})
        table.SetNoAnimation(animType);
    // PlaceOf gives Routine for Save, not NoAnimation. The lambda captures nothing, which lets it
    // convert to the plain function pointer.
    table.SetRoutine(A::Save, [](int32_t animRowNum, int32_t animTileNum, int32_t) {
        TileAnimator::CreateSaver(animRowNum, animTileNum);
    });
}

}  // namespace game
