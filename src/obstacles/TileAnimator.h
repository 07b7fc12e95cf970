#pragma once
// The obstacle animation: the registry of every animated tile of the board,
// grouped by board row, and the frame pass that hands each registered tile
// to the routine of its animation kind (Tile::AnimType) once per frame. All
// of it is static: one registry per process, reused from run to run.
//
// What the tiles below the animation ask of it (the mirror row, taking a tile
// out) is its shared half, shared::TileAnimator (state/TileAnimatorShared.h);
// InstallObstacles() (obstacles/Install.h) connects that half to this class.
//
// Indices: routines address a tile by the index of its row in animatedRows
// and the index of its entry in that row. Both are positions in lists that
// change as tiles are added, altered and removed, so no index (and no
// reference into a row) is kept from one pass to the next.
//
// Everything runs on the main thread: routines run one at a time, which is
// what makes the scratch statics safe.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "collections/Lists.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/media/Animation.h"
#include "engine/media/ParticleSystem.h"
#include "numeric/Directions.h"
#include "numeric/IntPair.h"
#include "numeric/Tri.h"
#include "state/TileAnimatorShared.h"
#include "tiles/TileTypes.h"

namespace game {

class Tile;

class TileAnimator : public shared::TileAnimator {
public:
    using AnimType = TileTypes::AnimType;

    // One registered tile: its board index (segment, row, column; (-1, -1,
    // -1) for an entry of no board tile), the kind that selects its routine,
    // its alternate flag and direction, and a step counter that multi-stage
    // routines advance.
    class AnimatedTile {
    public:
        MathUtils::IntTrio index;
        AnimType animType = AnimType::SuperJumper;
        MathUtils::Tri altAnim;
        Direction animDir = Direction::Null;
        int32_t mRecordCount = 0;

        AnimatedTile() = default;
        AnimatedTile(MathUtils::IntTrio tileIndex, AnimType tileAnimType,
                     MathUtils::Tri tileUsesAlternateAnim, Direction tileAnimDirection)
            : index(tileIndex),
              animType(tileAnimType),
              altAnim(tileUsesAlternateAnim),
              animDir(tileAnimDirection) {}

        void RecordCount() { ++mRecordCount; }
        int32_t GetRecordCount() const { return mRecordCount; }
        // Re-types the entry where it stands; its row keeps its cycle flag
        // and offset.
        void SetAnimType(AnimType newAnimType) { animType = newAnimType; }
        // A fresh entry of the same tile with another kind (step counter 0).
        AnimatedTile GetCopy(AnimType newAnimType) const { return {index, newAnimType, altAnim, animDir}; }
        // "Tile: 3 = Riser", with "-alternate" after the kind when altAnim is
        // true.
        std::string ToString() const;

        bool operator==(const AnimatedTile&) const = default;
    };

    // One board row with registered tiles: its key (segment and row), its
    // place along the track, and per entry a cycle flag (absent, false or
    // true: the routines' one-shot latches) and an optional offset (routine
    // data). The three lists always have one entry per tile, in the same
    // order. Its distance to the ball is worked out once per pass and kept
    // until OnRowEnd; IsPlayed and IsFinded mark row-wide work already done
    // in the pass.
    class AnimatedRow {
    public:
        // Room for the five columns of a row.
        static constexpr int32_t startingCapacity = 5;

        int32_t SegmentNum = 0;
        int32_t RowNum = 0;
        // The row's place along the track in rows, and its middle.
        float RowPos = 0;
        float RowPosMid = 0;
        bool IsPlayed = false;
        bool IsFinded = false;
        ArrayUtils::List<AnimatedTile> animatedTiles{startingCapacity};
        ArrayUtils::List<std::optional<bool>> animationCycles{startingCapacity};
        ArrayUtils::List<std::optional<float>> animationOffsets{startingCapacity};
        std::optional<float> distance;

        // Keys the row by the index's segment and row (its column is not
        // used). With verifyIndex the row's place is the row number plus the
        // segment's offset along the track; without it the place is 0.
        AnimatedRow(MathUtils::IntTrio index, bool verifyIndex);
        // Re-keys an emptied row the same way; its lists, distance and flags
        // stay as they are.
        void Recycle(MathUtils::IntTrio index, bool verifyIndex) { StorePosition(index, verifyIndex); }
        void StorePosition(MathUtils::IntTrio index, bool verifyIndex);

        bool IsEmpty() const { return animatedTiles.IsEmpty(); }
        bool IsNotEmpty() const { return animatedTiles.IsNotEmpty(); }
        int32_t Length() const { return animatedTiles.Length(); }
        // The entry itself, changed in place. An index outside the row logs
        // the list's error and throws std::out_of_range: a routine that
        // reaches a missing entry fails there, and the frame pass catches it.
        // The reference holds only until the row's tiles change.
        AnimatedTile& operator[](int32_t tileNum);

        // The row's distance to the ball in rows (positive ahead of it): the
        // first read of a pass works it out from TileAnimator::BallPos, later
        // reads give the same value until OnRowEnd.
        float Distance();
        float GetDistance() const { return RowPos - BallPos.y; }

        // Appends an entry with an absent cycle flag (or the one given) and
        // an absent offset (or the one given).
        void Add(MathUtils::IntTrio index, AnimType animType, MathUtils::Tri tileUsesAlternateAnim,
                 Direction tileAnimDirection);
        void Add(MathUtils::IntTrio index, AnimType animType, MathUtils::Tri tileUsesAlternateAnim,
                 Direction tileAnimDirection, std::optional<float> animationOffset);
        void Add(MathUtils::IntTrio index, AnimType animType, MathUtils::Tri tileUsesAlternateAnim,
                 Direction tileAnimDirection, std::optional<float> animationOffset,
                 std::optional<bool> animationCycle);
        // Takes entry `index` out of the three lists (its step counter goes
        // back to 0); later entries move down by one.
        void Remove(int32_t index);
        void Reset();
        // The end of the row's part of a pass: the distance is worked out
        // again next time, and both row flags clear.
        void OnRowEnd();

        // The latches. FirstCheck fires once for a fresh entry (absent ->
        // true). SecondCheck fires once after it (true -> false), and always
        // leaves the flag false: met before FirstCheck it answers false and
        // FirstCheck never fires afterwards, which is what keeps an obstacle
        // first met too close from firing. ThirdCheck fires on false (->
        // true). JustSwitchedCycle reports a change of a periodic state from
        // the previous call's (never on the first call) and stores the state.
        bool FirstCheck(int32_t tileNum);
        bool SecondCheck(int32_t tileNum);
        bool ThirdCheck(int32_t tileNum);
        bool JustSwitchedCycle(int32_t tileNum, bool newCycle);
        std::optional<bool> GetCyclePure(int32_t tileNum) { return animationCycles.Item(tileNum); }

        bool HasOffset(int32_t tileNum) { return animationOffsets.Item(tileNum).has_value(); }
        bool HasNotOffset(int32_t tileNum) { return !HasOffset(tileNum); }
        // Reading an absent offset is a caller error: it throws
        // std::bad_optional_access (test HasOffset first where it may be
        // absent).
        float GetOffset(int32_t tileNum) { return animationOffsets.Item(tileNum).value(); }
        void SetOffset(int32_t tileNum, float offset) { animationOffsets.SetItem(tileNum, offset); }
        std::optional<float> GetOffsetPure(int32_t tileNum) { return animationOffsets.Item(tileNum); }

        // "Row: 2, 7 @ 37 - Tile: 1 = Riser, Tile: 3 = Laser"; an empty row
        // reads "EMPTY - Row: 2, 7 @ 37 - Empty".
        std::string ToString();
    };

    // The index of an entry that belongs to no board tile.
    static constexpr MathUtils::IntTrio NoBoardTile{-1, -1, -1};

    // ---- statics ----

    // The ball's position as its movement last reported it; rows measure
    // their distance from its y.
    static inline engine::Vector3 BallPos;
    // The registry: rows are never removed or sorted; an emptied row stays
    // for the next board row that needs one.
    static constexpr int32_t animatedRowsStartingCapacity = 36;
    static inline ArrayUtils::List<std::shared_ptr<AnimatedRow>> animatedRows{animatedRowsStartingCapacity};
    // Rows made ahead with room for their tiles, all at once with the
    // registry's first row (as the level is built), so that a row the
    // registry needs during play is taken rather than made.
    static constexpr size_t spareRowsMade = 48;
    static inline std::vector<std::shared_ptr<AnimatedRow>> spareRows;
    static inline bool spareRowsReady = false;
    static std::shared_ptr<AnimatedRow> NewRow(MathUtils::IntTrio index, bool verifyIndex);
    // The entries of the current row that their routines finished during
    // the pass, in ascending order; the pass removes them after the row.
    static inline ArrayUtils::List<int32_t> completedTiles{AnimatedRow::startingCapacity};
    // Scratch of the clip routines: the row being animated, its distance (or
    // a periodic routine's phase) and the clip component of the tile.
    static inline std::shared_ptr<AnimatedRow> m_animatedRow;
    static inline float m_distanceCycle = 0;
    static inline engine::Ref<engine::Animation> m_animation;
    // The clip components that AnimatorPlayByZhuzi found under its tile.
    static inline std::vector<engine::Ref<engine::Animation>> m_animlist;
    // The slide of a mirrored section (NoAnimationForMirror): the section's
    // number, where each of its tiles is bound, and scratch.
    static inline int32_t nSouYinIndex = 0;
    static inline std::vector<engine::Vector3> targetPos;
    static inline MathUtils::IntTrio newIndexForMirror;
    static inline engine::Vector3 tempVector;
    // Scratch of the crusher: its cycle offset, the pulse of its climb and
    // slam (clamped, with where it was clamped), the top's height, the spin,
    // the parts' extension and the shadow's scale.
    static inline float m_animOffset = 0;
    static inline float m_heightCycle = 0;
    static inline float m_heightCycleClamped = 0;
    static inline float m_newHeight = 0;
    static inline float m_spinAmnt = 0;
    static inline float m_extension = 0;
    static inline float m_shadowPercent = 0;
    static inline float m_shadowScale = 0;
    static inline bool m_wasBelow = false;
    static inline bool m_wasAbove = false;
    // Scratch of the beams, the turret and the tesla: the effect in use, the
    // part aimed or turned (the turret's beam, the tesla's addition), the
    // camera group, the child being looked at, the turret's tile value, and
    // the aim's working values. The routines that move a part step by step
    // (the level-9 take-back) hold their part in m_target too.
    static inline engine::Ref<engine::ParticleEmitter> m_effect;
    static inline engine::Ref<engine::Transform> m_target;
    static inline engine::Ref<engine::Transform> m_target1;
    static inline engine::Ref<engine::Transform> m_target2;
    static inline int32_t m_typeTileVal = 0;
    static inline engine::Quaternion m_currentQuaternion;
    static inline engine::Vector3 m_vector3_1;
    static inline engine::Vector2 m_vector2_1;
    // The tesla's three distances (rows): it rises from the start to the
    // middle and telescopes out from the middle to the end; and its scratch.
    static inline float m_moveTeslaStartDistance = 14;
    static inline float m_moveTeslaMiddleDistance = 8;
    static inline float m_moveTeslaEndDistance = 6;
    static inline float m_moveTeslaDistance = 0;
    static inline float m_moveTeslaLerpValue = 0;

    // ---- registration ----

    // Registers the board tile at tileIndex under an animation kind, in the
    // first non-empty row of its segment and row, else in the first empty
    // row, else in a new row at the end. A tile already registered in that
    // row is not registered twice: picking up, falling and jumping change
    // its entry instead, and anything else is refused with a logged warning.
    // Without verifyIndex a new row's place stays 0.
    static void Add(MathUtils::IntTrio tileIndex, AnimType tileAnimType);
    static void Add(MathUtils::IntTrio tileIndex, AnimType tileAnimType, MathUtils::Tri tileUsesAlternateAnim,
                    Direction tileAnimDirection);
    static void Add(MathUtils::IntTrio tileIndex, AnimType tileAnimType, MathUtils::Tri tileUsesAlternateAnim,
                    Direction tileAnimDirection, std::optional<float> tileAnimOffset);
    static void Add(MathUtils::IntTrio tileIndex, AnimType tileAnimType, MathUtils::Tri tileUsesAlternateAnim,
                    Direction tileAnimDirection, std::optional<float> tileAnimOffset, bool verifyIndex);
    // An entry of no board tile, index NoBoardTile, in the row keyed (-1,
    // -1), which all such entries share (none is refused as a second copy).
    // The frame pass runs its kind's action without a board tile.
    static void AddSpecial(AnimType tileAnimType);
    // Re-registers a registered tile under a new kind at the end of its row,
    // with a fresh cycle flag and step counter. The short form keeps the
    // alternate flag, direction and offset; the long one takes the given
    // ones, and the old offset when none is given.
    static void Alter(MathUtils::IntTrio tileIndex, AnimType newAnimType);
    static void Alter(MathUtils::IntTrio tileIndex, AnimType newAnimType,
                      MathUtils::Tri tileUsesAlternateAnim, Direction tileAnimDirection,
                      std::optional<float> tileAnimOffset);

    // ---- removal ----

    // Takes out the entry of the board tile at tileIndex (first non-empty
    // row of its segment and row, first entry of its column); nothing when
    // there is none.
    static void TryRemove(MathUtils::IntTrio tileIndex) { TryRemove(tileIndex, false); }
    static void TryRemove(MathUtils::IntTrio tileIndex, bool allowReplacement);
    // Removes the entry, except that with allowReplacement a slider kind
    // whose first animation has finished (a rise, a laser, a pickup) goes on
    // as a plain Slider in its place.
    static void RemoveAnimTile(int32_t animRowNum, int32_t animTileNum, bool allowReplacement);
    // The end of a run: every row emptied (they stay for the next run). In
    // world 17 the clip parts of the registered tiles are posed once and
    // hidden first.
    static void Clear();

    // ---- frame and pause ----

    // The frame pass, once per frame while the game is not paused, after the
    // ball has moved and the collisions were tested.
    static void UpdateAnimation();
    // One entry: skipped while its board tile is hidden, dropped when its
    // board cell no longer holds a tile in use, else handed to its kind's
    // action. Called by the pass only.
    static void AnimateTile(int32_t animRowNum, int32_t animTileNum);
    // Stops every clip of the registered tiles where it stands (pause) and
    // lets each go on at the speed it had (resume).
    static void AnimationPause(bool isPause);

    // ---- helpers of the routines ----

    // The row at a registry index. An index outside the registry logs the
    // list's error and throws std::out_of_range (caught by the pass).
    static AnimatedRow& Row(int32_t animRowNum);
    // The board tile of an entry, for the routines. Throws std::out_of_range
    // for a missing row or entry and std::runtime_error when the board holds
    // no tile there.
    static Tile& BoardTile(int32_t animRowNum, int32_t animTileNum);
    // The board's tile at a board index: none for an index off the board
    // (a segment that left the window, the row -1) or an empty cell.
    static Tile* TileAt(MathUtils::IntTrio tileIndex);

    // Shakes the camera with force shakeForceMax, faded by the distance of
    // the registry row when one is given (gone from 20 rows away) and eased;
    // nothing for a force of 0 or less.
    static void ShakeCamera(float shakeForceMax, std::optional<int32_t> animRowNum, bool postEffect);
    static void DoShakeCamera(float shakeForceMax) { ShakeCamera(shakeForceMax, std::nullopt, false); }
    // The stereo pan of a tile, -1 (left) to 1 (right): the sideways distance
    // of its animated part from the ball, over panRange.
    static float GetPan(int32_t animRowNum, int32_t animTileNum, float panRange);
    // 1 at distanceMin, 0 at distanceMax, linear between.
    static float GetVolume(int32_t animRowNum, int32_t animTileNum, float distance, float distanceMin,
                           float distanceMax);
    // True when the two test kinds are the two target kinds, in either order.
    static bool AnimsCanCombine(AnimType firstTestType, AnimType secondTestType, AnimType firstTargetType,
                                AnimType secondTargetType);
    // Puts a clip part back: to local (0, 0, 0) unless the reset kind is
    // EnemyLv32Cannon (the part keeps the pose its clip ended in), then
    // hidden.
    static void ResetAnimation(const engine::Ref<engine::Animation>& anim, AnimType animType);
    // The phase, in (0, 1] ahead of the row and [0, 1) past it, of a
    // periodic obstacle: it repeats every 2 x period rows of distance and
    // rises towards 1 as the ball closes in; animOffset shifts it by that
    // many periods.
    static float GetDistanceCycle(int32_t animRowNum, float period, float animOffset);
    // The registry as text, one row per line; "Null" without rows.
    static std::string ListAnimatedTiles();
    // The action of Save: nothing.
    static void CreateSaver(int32_t animRowNum, int32_t animTileNum);

    // ---- the clip players ----
    //
    // They pose an obstacle's authored clip part by the distance d of its
    // row to the ball (positive ahead): while dis2 < d < dis1 the part is
    // shown; once d < dis3 the clip animName starts, once per registration
    // and at most one tile per row and frame (the row's IsPlayed), with the
    // tile's sound when sound is set; once d <= dis2 and d < dis4 the part is
    // put back (ResetAnimation with the reset kind animType) and hidden.
    // Every player first leaves the row and d in m_animatedRow and
    // m_distanceCycle. None completes its tile. A missing tile, clip
    // component, clip, addition, particle system or root throws, and the
    // frame pass drops the entry.

    // The reference player. It leaves a hidden tile alone, and on the one
    // pass after a resume in place it restarts the clips of rows between
    // restoreAnimDistance and dis3 ahead (nearer rows keep their restored
    // clip times).
    static void AnimatorPlay(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2, float dis3,
                             float dis4, std::string_view animName, bool sound, AnimType animType);
    // Shows the part only when it starts, and only hides it afterwards.
    static void AnimatorPlay2(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2, float dis3,
                              float dis4, std::string_view animName, bool sound, AnimType animType);
    // Hides the tile's particle system with the part.
    static void AnimatorPlay3(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2, float dis3,
                              float dis4, std::string_view animName, bool sound, AnimType animType);
    // Starts only while dis3 - 3 < d < dis3, and shakes the camera once when
    // the row comes nearer than that; a hidden tile is animated too.
    static void AnimatorPlayShakeCamerastatic(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2,
                                              float dis3, float dis4, std::string_view animName, bool sound,
                                              AnimType animType);
    // Drives every active "part1" under the tile's root (searched once per
    // row and frame into m_animlist) instead of the tile's one component.
    static void AnimatorPlayByZhuzi(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2,
                                    float dis3, float dis4, std::string_view animName, bool sound,
                                    AnimType animType);
    // Keeps the clip at its first pose while d >= dis1, starts it from
    // there, freezes it once the row reaches the ball (d <= 0) and rewinds it
    // before putting the part back. ByDikuai does not freeze.
    static void AnimatorPlayCreatReset(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2,
                                       float dis3, float dis4, std::string_view animName, bool sound);
    static void AnimatorPlayCreatResetByDikuai(int32_t animRowNum, int32_t animTileNum, float dis1,
                                               float dis2, float dis3, float dis4, std::string_view animName,
                                               bool sound);
    // By the entry's step counter: shown beyond dis1, played with a burst of
    // the particle system down to dis4, hidden behind it (dis2 and dis3 are
    // not used).
    static void AnimatorPlayParticle2(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2,
                                      float dis3, float dis4, std::string_view animName);
    // The particle system alone: shown beyond 15 rows, one burst within 15
    // rows, hidden beyond 15 rows behind; a tile first met within 15 rows
    // never acts.
    static void AnimatorPlayParticle(int32_t animRowNum, int32_t animTileNum);
    // No clip: switches the tile's addition on once inside the window and off
    // again behind resetAnimDis.
    static void NoAnimation(int32_t animRowNum, int32_t animTileNum, float showAnimMaxDist,
                            float showAnimMinDis, float resetAnimDis);
    // Shows the clip part inside the window without playing it, and puts it
    // back behind resetAnimDis.
    static void NotPlayAnimation(int32_t animRowNum, int32_t animTileNum, float showAnimMaxDist,
                                 float showAnimMinDis, float resetAnimDis);
    // The trigger of a mirrored section: its first frame inside the window
    // gathers where each tile of the section is bound (its place mirrored
    // across the track); later frames glide every tile there.
    static void NoAnimationForMirror(int32_t animRowNum, int32_t animTileNum, float showAnimMaxDist,
                                     float showAnimMinDis, float resetAnimDis);

    // ---- the routines of the ground, the pickups, the movers and the spinners ----
    //
    // Each poses its tile's parts afresh from the distance d of its row to
    // the ball (positive ahead), or for the mover and the faller from how far
    // the ball is past the entry's offset; only the spins use the frame time.
    // A routine that has finished adds its entry to completedTiles. A part a
    // routine needs that is missing throws (the pass drops the entry), except
    // where a routine says otherwise.

    // The jump pad: up half a unit and down again over the two rows after
    // the ball leaves it, then finished.
    static void JumpTile(int32_t animRowNum, int32_t animTileNum);
    // The ground bobbing by up to `offset` units across the track (towards +x
    // with ifLeft, else -x) or along it (+y with ifTop, else -y): at its own
    // place at d = 8k x offset, furthest 4 x offset later; untouched beyond 16
    // rows. beginLoopNum is not used.
    static void BaseMoveJumpTile(int32_t animRowNum, int32_t animTileNum, float offset, int32_t beginLoopNum,
                                 bool ifLeft);
    static void BaseMoveJumpTileTop(int32_t animRowNum, int32_t animTileNum, float offset,
                                    int32_t beginLoopNum, bool ifTop);
    // The four bobbing wrappers, one unit each: Left towards +x, Right
    // towards -x, Before towards +y, After towards -y.
    static void MoveJumpTileLeft(int32_t animRowNum, int32_t animTileNum);
    static void MoveJumpTileRight(int32_t animRowNum, int32_t animTileNum);
    static void MoveJumpTileBefore(int32_t animRowNum, int32_t animTileNum);
    static void MoveJumpTileAfter(int32_t animRowNum, int32_t animTileNum);
    // The jumping boxes: their clip part shown while -5 < d < 16, the clip
    // played once per registration (one tile per row and frame), the part put
    // back below -20 rows (one box, which also turns its ground in) or -8 rows
    // (two boxes). A hidden tile is left alone.
    static void EnemyJumpLtoR(int32_t animRowNum, int32_t animTileNum);
    static void EnemyJumpRtoL(int32_t animRowNum, int32_t animTileNum);
    static void JumpFromL2(int32_t animRowNum, int32_t animTileNum);
    static void JumpFromR2(int32_t animRowNum, int32_t animTileNum);
    // The ground laid at its start angle (yAngle) turning straight while the
    // ball closes from 8 to 4 rows; nothing for a hidden tile or one without
    // a start angle.
    static void GroundRotation(int32_t animRowNum, int32_t animTileNum);
    // The road part climbing 0.2 a frame while -2 < d < 6, until it is above
    // local z -3.
    static void RoadUp(int32_t animRowNum, int32_t animTileNum);

    // The gem: spins at 20 degrees a second wherever its row is.
    static void SpinPickup(int32_t animRowNum, int32_t animTileNum);
    // The star: shown once within 15 rows, spinning at 120 (not in a world of
    // random crowns), hidden more than 5 rows behind; a star on a jump slider
    // bobs too.
    static void SpinPickup1(int32_t animRowNum, int32_t animTileNum);
    // The big air pickup: shown and spinning at 20 beyond 5 rows, then lifted
    // by up to 1.5 and spinning at 300 until 5 rows behind.
    static void SpinPickupAirBig(int32_t animRowNum, int32_t animTileNum);
    // A touched pickup flying into the ball, scored and finished once it is
    // within 0.375 of it. A pickup without its part is scored and finished at
    // once.
    static void CollectPickup(int32_t animRowNum, int32_t animTileNum);

    // The floater: rises two units while swinging half a turn from 10 to 3
    // rows, then slams its flaps down between 2 and 1 rows and finishes.
    static void FloatFloater(int32_t animRowNum, int32_t animTileNum);
    // The mover: its ground shifts one unit in the entry's direction while
    // the ball travels the row after the entry's offset, then the move ends.
    static void MoveMover(int32_t animRowNum, int32_t animTileNum);
    // The faller: shakes for half a row after the entry's offset, tips over
    // and sinks 10 units in the next four rows, its section marked fallen
    // once the ball is one row past the offset. An entry index outside the
    // row is logged and finished.
    static void FallFaller(int32_t animRowNum, int32_t animTileNum);
    // The airborne floater's part travelling six units while 8 >= d >= 2.
    static void GroundFallFaller(int32_t animRowNum, int32_t animTileNum);
    // The switch part sliding to the side of the tile's direction (Right or
    // Left) while the ball closes from 5 to 3.5 rows.
    static void MoveSwitcher(int32_t animRowNum, int32_t animTileNum);
    // The pacer with its roll, and without it (a little ahead in phase).
    static void RollRoller(int32_t animRowNum, int32_t animTileNum);
    static void SlideSlider(int32_t animRowNum, int32_t animTileNum);

    // The turbine: blades close in and the rotor speeds up from 55 to 1100
    // degrees a second while the ball closes from 10 to 3 rows.
    static void SpinTurbine(int32_t animRowNum, int32_t animTileNum);
    // The hammer: a swing of 146 degrees and back every two beats, with its
    // sound and a shake at the top and at the bottom.
    static void PoundHammer(int32_t animRowNum, int32_t animTileNum);
    // The slashers: a full turn in two eased half turns every eight rows,
    // with the sound as each half turn starts; altAnim half a cycle later
    // and the other way round. soundVolume is not read.
    static void SpinSpinner(int32_t animRowNum, int32_t animTileNum, float animPeriod, float animOffset,
                            float soundVolume);
    static void SpinSlasher(int32_t animRowNum, int32_t animTileNum);
    static void SpinSlasherMini(int32_t animRowNum, int32_t animTileNum);
    // The gyroscope: 180 degrees a second ahead of the ball, 720 once it is
    // reached, while -5 < d < 18.2; a tile without its part is skipped.
    static void SpinGyroscope(int32_t animRowNum, int32_t animTileNum);
    // The pendulum and the stakes play their clip once as the ball comes
    // near (the pendulum also sounds and shakes once it is within 3 rows)
    // and are put back behind the ball. left is not read.
    static void AnimatorPendulum(int32_t animRowNum, int32_t animTileNum, bool left);
    static void AnimatorStakes(int32_t animRowNum, int32_t animTileNum, bool left);
    // The pacer: the slider part swept across the track between x 0.5 and
    // 4.5 once every 20 rows, from a start phase by column kept in the
    // entry's offset; with roll the altAnim part rolls with it. An entry
    // whose board index is off the board is logged and finished.
    static void PacePacer(int32_t animRowNum, int32_t animTileNum, bool roll, float animOffset);

    // ---- the routines of the stacks, gates, towers, pillars, beams and turrets ----
    //
    // Like the routines above, each poses its tile's parts afresh from its
    // row's distance d to the ball; only the crusher's spin uses the frame
    // time. Sounds, shakes and the other one-shot events are latched by the
    // entry's cycle flag, so an obstacle first met nearer than its first
    // event never fires its second.

    // The riser: its parts rise one after another, the last first, while the
    // ball closes from 5.65 to 2.65 rows, to 0.625 (1 in themes 52 and 53);
    // below 2.65 it sounds, switches its addition and is finished. A failure
    // is raised again with the step reached and the context.
    static void RiseRiser(int32_t animRowNum, int32_t animTileNum);
    // The tree: its parts grow one after another (the special form all at
    // once, overshooting) from 12.65 to 2.65 rows, then its crown lands with
    // the sound.
    static void RiseTree(int32_t animRowNum, int32_t animTileNum);
    // The palm tree: its ten trunk parts rise from 6 to 4 rows and its fronds
    // open with a landing curve until 2.25 rows.
    static void RisePalmTree(int32_t animRowNum, int32_t animTileNum);
    // The building: its five storeys land together from 12 to 6 rows, then it
    // sounds and is finished; a sixth part is warned about every frame.
    static void RiseBuilding(int32_t animRowNum, int32_t animTileNum);
    // The tower: its four sections land one after another from 8.65 to 2.65
    // rows while its arms unfold, and its top (part 16) keeps looking at the
    // ball, within 90 degrees either way. It never finishes.
    static void RiseTower(int32_t animRowNum, int32_t animTileNum);
    // The wyrm (no kind runs it): it rears up from 12 to 7 rows and bows
    // down to the side until 1 row, where it shakes the camera and finishes.
    static void RiseWyrm(int32_t animRowNum, int32_t animTileNum);

    // The shinto gates: the rising gate brings its two parts from their far
    // pose to rest (part 1 down from 7 to 5.5 rows, part 2 up from 4.5 to 3),
    // the falling gate does the reverse, each with a sound as each part
    // starts. Neither finishes. The rising gate raises a failure again with
    // the step reached and the context.
    static void RiseShinto(int32_t animRowNum, int32_t animTileNum);
    static void FallShinto(int32_t animRowNum, int32_t animTileNum);

    // The clip towers: their clip part shown from their start distance until
    // 5 rows behind the ball, the clip played once (one tile per row and
    // frame), the part put back behind the reset distance. The leaning riser
    // and tower turn their ground in first; the enemy tower sounds as it
    // starts; the hammers start between 15 and 3 rows and land below 3 with
    // their sound and a shake. None finishes.
    static void LeaningRiser(int32_t animRowNum, int32_t animTileNum);
    static void LeaningTower(int32_t animRowNum, int32_t animTileNum);
    static void EnemyTower(int32_t animRowNum, int32_t animTileNum);
    static void CollapseTower(int32_t animRowNum, int32_t animTileNum);
    static void FallHammerL(int32_t animRowNum, int32_t animTileNum);
    static void FallHammerR(int32_t animRowNum, int32_t animTileNum);

    // The pillar: its part sinks by the entry's offset from 13 to 3 rows and
    // comes back up once the ball has passed, then finishes. The special form
    // shakes sideways from 15 to 5 rows and then topples: its row and the
    // seven before it in its column turn deadly (empty cells get a plain
    // ground first). An entry without an offset is animated as for 0.
    static void RisePillar(int32_t animRowNum, int32_t animTileNum);
    // The pyramid: its steps pop out and settle while its top lifts and drops
    // back, from 10 rows to 1, where it lands with its sound and a shake.
    static void RisePyramid(int32_t animRowNum, int32_t animTileNum);
    // The crusher: climbs slowly and slams down every 24 rows of distance,
    // with its sound and a shake at each landing, spinning its top. It never
    // finishes.
    static void RiseCrusher(int32_t animRowNum, int32_t animTileNum);

    // The track laser: warms up from 15 rows to 5, then fires (sound, shake
    // and a deadly strip of its row and the 14 before it in its column),
    // pushes its beam out and draws it back, and turns its side parts back
    // once the ball has passed; finished one row behind. The flood laser
    // fires the same way and stays open. Both pan their sounds to the tile.
    static void FireLaser(int32_t animRowNum, int32_t animTileNum);
    static void FireFloodLaser(int32_t animRowNum, int32_t animTileNum);
    // The spotlight: sways 30 degrees either way, once every four beats of
    // distance, wherever its row is, and switches its addition once within
    // 15 rows. A failure inside is dropped.
    static void WaveSpotlight(int32_t animRowNum, int32_t animTileNum);
    // The enemy beams: their effect on while -1 < d < 8 (10 for the aiming
    // beam, which then turns toward the camera group every frame).
    static void EnemyLaser(int32_t animRowNum, int32_t animTileNum);
    static void EnemyLaserH(int32_t animRowNum, int32_t animTileNum);

    // The radio tower: its pulse starts beyond 10 rows; within 10 it sounds
    // and finishes; an entry first met 2 rows behind the ball puts the pulse
    // away and finishes.
    static void RadioPulse(int32_t animRowNum, int32_t animTileNum);
    // The turret: its beam aims at the camera group every frame; between 9
    // and 7 rows it sounds and its body recoils, between 5 and 4 it fires.
    // Each sound's pitch takes one draw of the engine's shared random source.
    // It never finishes.
    static void FireTurret(int32_t animRowNum, int32_t animTileNum);
    // The tesla tower: rises out of the floor from 14 to 8 rows, telescopes
    // out from 8 to 6 while it discharges, and finishes once the ball has
    // passed.
    static void MoveTesla(int32_t animRowNum, int32_t animTileNum);
    // The vertical cannon: its clip part shown while -5 < d < 20, its clip
    // played once below 8 rows (one tile per row and frame), put back below
    // -8. It never finishes.
    static void EnemyVerticalCannon(int32_t animRowNum, int32_t animTileNum);

    // ---- the falling blocks, the creatures and the breakable obstacles ----
    //
    // Bands of distance d (positive ahead) are open at both ends unless said.

    // The falling block rows: "DownPartOne" with the tile's sound once while
    // 11 < d < 13; "DownPartTwo" with the particles and the alternate sound
    // once while -5 < d < 6 (only after the first); finished below -2, the
    // particles stopped and the block put back; the block kept back while
    // d > 14. The eighth shows the block again before "DownPartTwo". An entry
    // that skips from the near band past -5 in one frame is finished there.
    static void TetrisDownOneLine01(int32_t animRowNum, int32_t animTileNum);
    static void TetrisDownOneLine02(int32_t animRowNum, int32_t animTileNum);
    static void TetrisDownOneLine03(int32_t animRowNum, int32_t animTileNum);
    static void TetrisDownOneLine04(int32_t animRowNum, int32_t animTileNum);
    static void TetrisDownOneLine05(int32_t animRowNum, int32_t animTileNum);
    static void TetrisDownOneLine06(int32_t animRowNum, int32_t animTileNum);
    static void TetrisDownOneLine07(int32_t animRowNum, int32_t animTileNum);
    static void TetrisDownOneLine08(int32_t animRowNum, int32_t animTileNum);
    // The single blocks: the sound once in the early band (8..10, or 10..12
    // for OffToInD), then the block shown at local (0, 0, -50) with its
    // particles once in the near band (-7..8, or -9..10); finished as the
    // falling rows are, and kept back beyond 12 rows.
    static void OneBlockInToOff(int32_t animRowNum, int32_t animTileNum);
    static void OneBlockOffToInD(int32_t animRowNum, int32_t animTileNum);

    // The creatures: the clip part shown while showAnimMinDis < d <
    // showAnimMaxDist, the clip "anim01" started once below playAnimDis (one
    // tile per row and frame) with the sound when the tile has one, the part
    // put back once d <= showAnimMinDis and d < resetAnimDis.
    static void EnemySkeleton(int32_t animRowNum, int32_t animTileNum, float showAnimMaxDist,
                              float showAnimMinDis, float playAnimDis, float resetAnimDis);
    // The same with distances, clip and sound of their own.
    static void EnemyRetroSnaker01(int32_t animRowNum, int32_t animTileNum);
    static void EnemyRetroSnaker02(int32_t animRowNum, int32_t animTileNum);
    static void EnemySnakerWallRight(int32_t animRowNum, int32_t animTileNum);
    static void EnemySnakerFrontMove(int32_t animRowNum, int32_t animTileNum);
    static void EnemySnakerCoiled01(int32_t animRowNum, int32_t animTileNum);
    static void EnemySnakerLeftMove(int32_t animRowNum, int32_t animTileNum);
    static void EnemyRotateFourBlock(int32_t animRowNum, int32_t animTileNum);
    static void EnemyMiracle(int32_t animRowNum, int32_t animTileNum);
    static void EnemyTombstone(int32_t animRowNum, int32_t animTileNum);
    static void EnemyGhost(int32_t animRowNum, int32_t animTileNum);
    static void EnemyGhostL(int32_t animRowNum, int32_t animTileNum);
    static void EnemyGhostR(int32_t animRowNum, int32_t animTileNum);
    // The panda sounds before its clip starts.
    static void AnimatorPanda(int32_t animRowNum, int32_t animTileNum);
    // The UFO starts "001" while 3 < d < 8 and, once started, lands below 3
    // rows with its sound and a camera shake.
    static void EnemyUFO(int32_t animRowNum, int32_t animTileNum);
    // The extending tile: its sound and "Take 001" once while 1 < d < dis1;
    // its particle parts switched on once between 1 and 0 rows (only after
    // the clip started) and off on every frame below -8.
    static void AnimatorExtendTile(int32_t animRowNum, int32_t animTileNum, float dis1);
    // The particle swarm: started with the sound once below playAnimDis (every
    // tile of a row in the same frame), stopped on every frame below
    // resetAnimDis.
    static void EnemyBatSwarm(int32_t animRowNum, int32_t animTileNum, float playAnimDis, float resetAnimDis);
    // The level-9 obstacle climbing 0.15 a frame within 4 rows until its local
    // z is at least 0.2.
    static void EnemyLv9TakeBack(int32_t animRowNum, int32_t animTileNum);
    // The pacer with its roll, in phase.
    static void ChristmasRollerAnim(int32_t animRowNum, int32_t animTileNum);

    // The breakable obstacles: their entrance clip `name` started once while
    // -5 < d < dis1 (d < 13; one tile per row and frame), then the break
    // check on every frame of -5 < d < 13; the clip part put back below -5.
    // The four differ only in their check.
    static void AnimatorDestroy(int32_t animRowNum, int32_t animTileNum, float dis1, std::string_view name);
    static void AnimatorDestroyColorRed(int32_t animRowNum, int32_t animTileNum, float dis1,
                                        std::string_view name);
    static void AnimatorDestroyColorBlue(int32_t animRowNum, int32_t animTileNum, float dis1,
                                         std::string_view name);
    static void AnimatorDestroyColorYellow(int32_t animRowNum, int32_t animTileNum, float dis1,
                                           std::string_view name);
    // The break, once per tile use (isBroken), while the ball is on the
    // obstacle's row (-1 <= d <= 0) in its column and holds its break power
    // (CheckBreak) or the obstacle's colour: the obstacle vanishes, with its
    // burst (particle) and its sound (sound), the ball's shock wave and a
    // camera shake.
    static void CheckBreak(int32_t animRowNum, int32_t animTileNum, bool particle, bool sound);
    static void CheckRed(int32_t animRowNum, int32_t animTileNum, bool particle, bool sound);
    static void CheckBlue(int32_t animRowNum, int32_t animTileNum, bool particle, bool sound);
    static void CheckYellow(int32_t animRowNum, int32_t animTileNum, bool particle, bool sound);
    // A firework's burst: started once above playSoundDis, its sound once
    // between resetAnimDis and playSoundDis (after the start), stopped on
    // every frame below resetAnimDis; nothing from playAnimDis ahead.
    static void EnemyFireworks(int32_t animRowNum, int32_t animTileNum, float playAnimDis, float playSoundDis,
                               float resetAnimDis);

    // ---- the shifting tiles, the random jumps, the set pieces and the stage keys ----
    //
    // Multi-stage routines keep their stage in the entry's step counter, so
    // each one-off step (a start pose, a clip start, a move on the board, a
    // layout) happens once per registration.

    // World 37: the obstacle stands at its place at d = 5 and advances along
    // the track (across it with isLeftOrRight) as the ball closes in, by at
    // most MoveTileNum units; untouched beyond 5 rows either way.
    static void MoveTile(int32_t animRowNum, int32_t animTileNum, int32_t MoveTileNum, bool isLeftOrRight);
    // World 44: the piece is turned by RotateEulerAngles about z beyond 7
    // rows (set once) and turns back to upright while the ball closes from 7
    // to 2 rows (upright set once below 2).
    static void RotateTile(int32_t animRowNum, int32_t animTileNum, float RotateEulerAngles);
    // World 46: beyond 10 rows the part is put once at the offset `direction`
    // (the club's clip part, which also plays "anim1"; the tile's addition);
    // within startPlayNum rows it glides back to its place, a critically
    // damped step each frame.
    static void MoveTile2(int32_t animRowNum, int32_t animTileNum, engine::Vector3 direction,
                          int32_t startPlayNum);
    static void MoveTile3(int32_t animRowNum, int32_t animTileNum, engine::Vector3 direction,
                          int32_t startPlayNum);

    // The leaping diamond: shown within 20 rows, and within 12 it plays
    // "anim" + k for the next value k of the diamond sequence and marks its
    // landing tile (two rows on, the next column or the previous one) as a
    // random pickup, once. A landing off the board marks nothing.
    static void RandomJumpDiamond(int32_t animRowNum, int32_t animTileNum);
    // World 58's jump tile: within 18 rows it takes the next column of the
    // jump-column sequence; its ground slides there while the row's middle
    // closes from 6 to 4 rows, and then the tile moves there on the board.
    static void MoveRandomJump(int32_t animRowNum, int32_t animTileNum);
    // World 60's end ground: on its first frame the piece moves on the board
    // to its target column (its tile value - 739); its ground then sweeps
    // across the track and back every 16 rows, standing in the target column
    // at d = 16 and d = 0.
    static void MoveSpecialEndGround(int32_t animRowNum, int32_t animTileNum);

    // World 42's monocycle: its clip part slides moveNum units to -x while the
    // ball closes from a = 15 rows (world 42; 12 elsewhere) to the row,
    // playing "anim1" from a and "anim2" from a / 2; hidden and finished 5
    // rows behind. isMoveToLeft is not read.
    static void MoveLv42Monocycle(int32_t animRowNum, int32_t animTileNum, bool isMoveToLeft,
                                  int32_t moveNum);
    // World 42's door: shown with a burst of its particles within 15 rows,
    // "anim1" and the particles' scale tween once beyond 8 rows, its clip
    // part hidden more than 10 rows behind.
    static void PlayLv42DoorAnimation(int32_t animRowNum, int32_t animTileNum);
    // World 42's clown: shown at depth -3.5, then rising to -0.5 while the
    // ball closes from 12 to 2 rows, with its sound within 6; its child's
    // "anim1" at 2 rows; hidden and finished 5 rows behind.
    static void DownLv42Clown(int32_t animRowNum, int32_t animTileNum);
    // World 44's goal net: its inner colour strength 1 - d / 10 while -5 <=
    // d <= 10 (0 once beyond 10).
    static void AnimationLv44_Net(int32_t animRowNum, int32_t animTileNum);
    // World 57's seesaw: shown level at once; its plank grows from 6 to 4 rows
    // and it tips 45 degrees to one side (leftalive: +) and then the other
    // as the ball rolls past; hidden more than 10 rows behind.
    static void RotateQiaoBan(int32_t animRowNum, int32_t animTileNum, bool leftalive);

    // The random-layout set pieces: on their first frame with a clip part
    // they draw a layout (from a generator of their own, seeded from the
    // clock, never the run's shared source), rewrite the danger types of the
    // cells it covers, pose their part at the first frame of the layout's
    // clip and make it the default; then the clip is shown while dis2 < d <
    // dis1, started once below dis3 (one tile per row and frame), restarted
    // on the pass after a resume in place, and put back below dis4.
    //
    // Suiji: one of six clips; one of its three columns snow, the other two
    // deadly.
    static void PlayLevel57SuijiAnim(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2,
                                     float dis3, float dis4, bool sound, AnimType animType);
    // Qiuyuan: one of nine places, its own cell or one around it, that holds
    // no other qiuyuan.
    static void PlayLv62QiuYuanAnim(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2,
                                    float dis3, float dis4, bool sound);
    // WuShi: one of five patterns of three cells, never the number of the
    // last one drawn (nLv91WuShiRandom), the first that fits from there on.
    // Where none fits (a WuShi at the track's edge) the drawn pattern is
    // used with the cells it has, and a warning says so.
    static void PlayLv91WuShiAnim(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2, float dis3,
                                  float dis4, bool sound);
    // The number (1 to 5) of the last WuShi pattern chosen; 0 before the
    // first. It carries over from run to run.
    static inline int32_t nLv91WuShiRandom = 0;
    // The draws of the set pieces' layouts, 1 to count: empty, each layout
    // draws from a generator of its own seeded from the clock. Tests set it.
    static inline std::function<int32_t(int32_t count)> LayoutDrawSource;

    // The key lying on the track spins; once picked up (the tile's pickup
    // re-types it) it flies to the ball, a share of the way each frame, and
    // is caught within 0.375 with the ball's pickup sound and a burst.
    static void testKeyPickup(int32_t animRowNum, int32_t animTileNum);
    static void testKeyPickupCollider(int32_t animRowNum, int32_t animTileNum);
    // The key gate: a clip player (dis1 to dis4, as AnimatorPlay) whose start
    // decides once: with a key in the stage's slots it plays "open" (and
    // marks nothing, so its row may start another tile in the frame);
    // without one its own tile turns deadly and it plays animName.
    static void AnimatorPlayOfMechanism(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2,
                                        float dis3, float dis4, std::string_view animName, bool sound,
                                        AnimType animType);

    // Test support: an empty registry with its starting room, the ball at
    // zero, no scratch, no remembered clip speeds.
    static void ResetForTests();

private:
    static void AlterTile(MathUtils::IntTrio tileIndex, AnimType newAnimType,
                          std::optional<MathUtils::Tri> tileUsesAlternateAnim,
                          std::optional<Direction> tileAnimDirection, std::optional<float> tileAnimOffset);
    // The first non-empty row keyed by the index's segment and row; -1 for
    // none.
    static int32_t FindRow(MathUtils::IntTrio tileIndex);
    static void Dispatch(int32_t animRowNum, int32_t animTileNum, AnimType animType);
    static void PauseClips(engine::Animation& animation, bool isPause);

    // The speeds that a pause took from each clip state, so that a resume
    // gives each state back its own (a clip frozen on purpose stays frozen).
    struct PausedClip {
        engine::Ref<engine::Animation> animation;
        std::vector<float> speeds;
    };
    static inline std::vector<PausedClip> pausedClips;
};

}  // namespace game
