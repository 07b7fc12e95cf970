#pragma once
// The component on every pooled tile root: one cell of the five-wide track.
// A root is taken from its pool, filled by the segment construction through
// SetAttributes (which configures it from its kinds), displayed when its row
// comes into view, tested by the ball and the run loop while the ball is
// near, and reset (ResetTile) when its segment leaves the board or the root
// goes back to its pool. The component is never made per use: its fields are
// refilled by the next SetAttributes.
//
// Coordinates: the track runs along world y, one unit per row; column c is
// centred at x = c + 0.5, so the track spans x 0 to 5 around the centre line
// x 2.5; z is height, smaller z higher (a second-floor ground stands at local
// z -6).
//
// Every field belongs to one use of the root, except IsSimulationJump and
// IsAnimParent, which ResetVariables leaves for the next configuration to
// write. The statics are shared by all tiles (everything runs on the main
// thread).
//
// The follow item, IsInUse and IsGeoDisplayed are the tile's shared half
// (shared::Tile, state/TileShared.h), which the board, the pools, the row display
// and the follow item's release read from below the tiles; ResetTile,
// Display and ApplyRotationParent override the half's.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "collections/Lists.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlacedList.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "numeric/Directions.h"
#include "numeric/IntPair.h"
#include "numeric/Tri.h"
#include "state/GameManagerShared.h"
#include "state/TileShared.h"
#include "themes/MaterialName.h"
#include "tiles/TileTypes.h"
#include "track/PrefabID.h"

namespace engine {
class Animation;
class AudioSource;
class Material;
class ParticleEmitter;
}  // namespace engine

namespace game {

class TilePool;
namespace FrameAnim {
class SequenceAuto;
}

class Tile : public shared::Tile, public TileTypes {
public:
    // Diagnostic switches.
    static constexpr bool debugsEnabled = true;
    static constexpr bool debugFalling = false;
    static constexpr bool debugEdging = false;
    static constexpr bool debugMoverChanging = false;
    static constexpr bool showRecycled = false;
    static constexpr bool debugReceivingBall = true;
    // The sound limiter: plays per danger type and the least seconds between
    // them, and the same for movers.
    static constexpr int max_times_played = 2;
    static constexpr float max_time_between_plays = 0.15f;
    static constexpr int max_mover_time_played = 5;
    static constexpr float max_mover_time_between_plays = 0.1f;
    // Hit margins and height thresholds of the kill test.
    static constexpr float EnemyHitMarginDepth = 0.2f;
    static constexpr float EnemyRollerHitMargin = 0.5f;
    static constexpr float Up01 = 0.7f;
    static constexpr float UP02 = 1.2f;
    static constexpr float UP03 = 1.8f;

    // Out of line: the frame switches are only declared here. Each tile
    // made keeps a place ready in the list of those that are on.
    Tile();
    ~Tile() override;

    // --- Fields, in declaration order (after followItem) ---

    // The main sound goes through the play-count limiter.
    bool hasLimitedAudioPlay = false;
    // Templates of the ground and of the addition (obstacle, pickup, arrow,
    // trigger object).
    game::PrefabID PrefabID;
    game::PrefabID AdditionPrefabID;
    game::MaterialName MaterialName = game::MaterialName::General;
    // The layout's tile value (the numbering of TileVal).
    int TypeVal = 0;
    // Board index: x the segment, y the row within it, z the column 0..4.
    MathUtils::IntTrio Index;
    std::optional<int> TileSectionKey;
    // Forward position of the segment in rows: the tile stands at y = row +
    // SegmentOffset + 0.5.
    float SegmentOffset = 0;
    // Sideways shift of the addition in world x units.
    std::optional<int> AdditionOffset;
    Direction direction = Direction::Top;
    Edge edge = Edge::Top;
    bool HasEdge = false;
    bool HasTopEdge = false;
    bool HasBottomEdge = false;
    bool HasLeftEdge = false;
    bool HasRightEdge = false;
    // Pickup value and extra percentage.
    int Value = 0;
    float ExtraValuePercent = 0;
    Type type = Type::Ground;
    // The kind the cell presents after a move replaced it.
    std::optional<Type> fakeType;
    GroundType groundType = GroundType::Standard;
    PickupType pickupType = PickupType::Big;
    DangerType dangerType = DangerType::Danger;
    std::optional<SecondDangerType> secondDangerType;
    std::optional<DangerType> fakeDangerType;
    AnimType animType = AnimType::SuperJumper;
    DangerSpreadType dangerSpreadType = DangerSpreadType::OneSide;
    int dangerSpreadLength = 0;
    bool IsJump = false;
    bool IsSuperJump = false;
    bool IsSuccessiveJump = false;
    // The tile's own jump reaction does nothing.
    bool IsSimulationJump = false;
    bool HasPickup = false;
    // A pickup arrived on this cell with a moved tile.
    bool HasFakePickup = false;
    bool IsCrown = false;
    bool HasAddition = false;
    // The addition has "shadow" / "base" parts that take the ground's material.
    bool HasAdditionShadow = false;
    bool HasAdditionBase = false;
    bool HasAudio = false;
    bool HasAltAudio = false;
    bool IsGroundSwitchable = false;
    bool IsGroundRecolorable = false;
    bool IsAdditionSwitchable = false;
    bool IsBeamSwitchable = false;
    // Registered with the obstacle animation.
    bool IsAnimated = false;
    // Animated with a parent tile of its row (AnimParentTileNum).
    bool IsAnimChild = false;
    bool IsAnimParent = false;
    bool IsAnimSkipped = false;
    bool IsDangerous = false;
    bool IsDangerSpreader = false;
    // Another tile this cell refers back to: the tile whose obstacle made it
    // deadly, or the section tile that landed on it.
    std::optional<MathUtils::IntTrio> mBackIndex;
    // The addition was smashed in the Smashed mode.
    bool IsHideTile = false;
    bool IsDangerHeatSpreader = false;
    bool IsSlider = false;
    bool IsRoller = false;
    bool IsFragile = false;
    bool IsFallen = false;
    // Moves when triggered / moves by itself when a neighbouring move reaches it.
    bool IsMover = false;
    bool IsMoverAuto = false;
    // Rolling onto the tile sets a move off.
    bool IsMobileTrigger = false;
    bool IsSpeeder = false;
    bool CanHaveMiniPickup = false;
    // Moves or falls on its own, not with its connected section.
    bool IsIsolated = false;
    bool IsGeoHidden = false;
    // The cell does not carry the ball.
    bool IsAirbourne = false;
    // The tile's segment is laid out mirrored left to right.
    bool IsFlipped = false;
    bool IsTurret = false;
    // The ground is handed to a rotation parent of its row.
    bool IsNeedRotation = false;
    bool IsStarJumpSlider = false;
    bool IsShootBall = false;
    bool IsSecondFloor = false;
    bool IsActivated = false;
    bool IsMoved = false;
    bool IsMoveReplaced = false;
    bool IsScored = false;
    bool IsAdditionDisplayed = false;
    // Other tiles' grounds hang under this tile's ground.
    bool HasChildGeosDisplayed = false;
    // Index of a random crown, passed to scoring.
    int CrownIndex = 0;
    bool IsHidden = false;
    // Random-jump diamond and the tile number of its jump.
    bool IsTriggerRandom = false;
    int RandomJumpTileNum = 0;
    engine::Ref<engine::Transform> RootTransform;
    engine::Ref<engine::Transform> m_GeoTransform;
    engine::Ref<engine::Transform> m_AdditionTransform;
    // Animated parts of the addition, found by the animation set-up.
    engine::Ref<engine::Transform> AnimTransform;
    engine::Ref<engine::Animation> newAnimTrasFromAnimation;
    engine::Ref<engine::Transform> AltAnimTransform;
    std::vector<engine::Ref<engine::Transform>> AnimPartTransforms;
    engine::Ref<engine::Transform> ShadowTransform;
    engine::Ref<engine::Transform> ShadowAltTransform;
    engine::Ref<engine::Transform> SliderTransform;
    engine::Ref<engine::Transform> PickupTransform;
    // The addition's "sound" and "altSound" sources.
    engine::Ref<engine::AudioSource> AudioPlayer;
    engine::Ref<engine::AudioSource> AltAudioPlayer;
    engine::Ref<engine::ParticleEmitter> TileParticle;
    engine::Ref<engine::ParticleEmitter> AnimParticleSystem;
    // The section captured by a section move.
    ArrayUtils::List<MathUtils::IntTrio> tileSection;
    ArrayUtils::List<IndexedTransform> childrenTileGeos;
    // The section members whose geometry a tile has room for from the start.
    static constexpr size_t sectionRoom = 8;
    // Quarter turns of the ground about the vertical axis.
    float _geoRotations = 0;
    float turret_laser_z_scale = 0;
    float Height = 0;
    // Where SetAttributes put the root (x mirrored inside a mirrored section).
    engine::Vector3 position;
    engine::Asset<engine::Material> material;
    engine::Asset<engine::Material> additionalMaterial;
    bool assignMaterial = false;
    // Plain or special variant of the obstacle's animation.
    MathUtils::Tri alternateAnim;
    int AnimParentTileNum = 0;
    // Column limits and queues of a moving obstacle's animation.
    std::optional<int> leftAnimLimit;
    std::optional<int> rightAnimLimit;
    std::optional<int> leftAnimQueue;
    std::optional<int> rightAnimQueue;
    int animChildrenTotal = 0;
    // Kill-test margins across and along the track.
    std::optional<float> hitMarginX;
    std::optional<float> hitMarginY;
    // The layout's animation parameter.
    std::optional<float> animValue;
    // Frame switches of the ground, the addition and the beam; none until the
    // display makes them.
    std::unique_ptr<FrameAnim::SequenceAuto> tileGroundSwitch;
    std::unique_ptr<FrameAnim::SequenceAuto> tileAdditionSwitch;
    std::unique_ptr<FrameAnim::SequenceAuto> tileBeamSwitch;
    // Sum of the steps of the moves that landed on this cell.
    MathUtils::IntPair movedOffset;
    // Local position of a second-floor tile's ground.
    engine::Vector3 SecondFloorVector3{0, 0, -6};
    // The laser trigger has fired.
    bool isTrigger = false;
    // Start angle of a rotation parent.
    std::optional<float> yAngle;
    bool yAngleIsInit = false;
    // The trigger effect of a bean tile has run.
    bool isEat = false;
    bool isBroken = false;
    // A backward-query end has been reached.
    bool isQuery = false;
    // The mirror trigger of this tile may still fire.
    bool bIsHasTouch1071 = true;
    std::vector<engine::Ref<engine::GameObject>> extendPartices;
    // Aim parts of turret and tesla obstacles, and the routines on them.
    engine::Ref<engine::Transform> m_target;
    engine::Ref<engine::Transform> m_target2;
    std::vector<engine::Ref<engine::Transform>> m_targets;
    engine::RoutineHandle m_targetIEnumerator;
    engine::RoutineHandle m_target2IEnumerator;
    engine::RoutineHandle m_targetsIEnumerator;
    // Cached named parts of the displayed addition.
    std::shared_ptr<TilePool> m_tilePool;
    // Rows over which a fired laser trigger hides matching lasers.
    int rangeRow = 4;

    // --- Statics ---

    struct Statics {
        // The current theme's camera effects are on (set by the run manager).
        bool isFilmGrain = false;
        bool isRetroEffect = false;
        bool isGreenEffect = false;
        bool isColorEffect = false;
        // The sound limiter's tables, made by the first configured tile.
        bool isAudioLimitInitialised = false;
        std::vector<int> currentPlayingAudioSources;
        std::vector<float> timePlayLasts;
        int currentMoverPlayingAudioSources = 0;
        float currentMoverPlayLast = 0;
        // Mirrored sections: row + 5 of the last opener (only whether it is
        // above 0 matters), its segment, the rows a section mirrors, the rows
        // counted since it opened, the row of the last filled tile, whether a
        // section is open, the serial number of the last section, and one
        // record per tile placed mirrored.
        int mirrorStartRowNum = -1;
        int mirrorSegmentNum = -1;
        int mirrorNeedRowNum = 10;
        int nMirrorIndex = 0;
        int nMirrorLastRowNum = 0;
        bool bIsMirrorStart = false;
        int nMirrorSuoYin = 0;
        std::vector<MirrorItem> listMirrorItems;
        // The missing animation set-up has been reported.
        bool saidNoAnimator = false;
    };
    static Statics statics;

    // Empties listMirrorItems and closes any open section, so that a new run
    // (or a run rebuilt from a revive point) starts unmirrored. The section
    // serial number keeps counting.
    static void ClearMirrorSections();
    // Test support: every static back to its start value.
    static void ResetStaticsForTests() { statics = Statics{}; }

    // --- Properties ---

    int SegmentIndex() const { return Index.x; }
    void SetSegmentIndex(int value) { Index.x = value; }
    int RowIndex() const { return Index.y; }
    void SetRowIndex(int value) { Index.y = value; }
    int TileIndex() const { return Index.z; }
    void SetTileIndex(int value) { Index.z = value; }
    engine::Ref<engine::Transform> GeoTransform() const { return m_GeoTransform; }
    void SetGeoTransform(engine::Ref<engine::Transform> value) { m_GeoTransform = std::move(value); }
    engine::Ref<engine::Transform> AdditionTransform() const { return m_AdditionTransform; }
    void SetAdditionTransform(engine::Ref<engine::Transform> value) {
        m_AdditionTransform = std::move(value);
    }
    float geoRotations() const { return _geoRotations; }
    void SetGeoRotations(float value) { _geoRotations = value; }

    bool IsMobile() const { return IsMover || IsMoverAuto; }
    bool IsNotJump() const { return !IsJump; }
    bool IsNotSuperJump() const { return !IsSuperJump; }
    bool IsNotFragile() const { return !IsFragile; }
    bool IsNotDangerous() const { return !IsDangerous; }
    bool IsNotSlider() const { return !IsSlider; }
    bool IsNotIsolated() const { return !IsIsolated; }
    bool IsNotGeoHidden() const { return !IsGeoHidden; }
    bool IsNotAirbourne() const { return !IsAirbourne; }
    bool IsNotFallen() const { return !IsFallen; }
    bool IsNotActivated() const { return !IsActivated; }
    bool IsNotMoved() const { return !IsMoved; }
    bool IsNotMoveReplaced() const { return !IsMoveReplaced; }
    bool IsNotScored() const { return !IsScored; }
    bool IsAnimNotSkipped() const { return !IsAnimSkipped; }
    bool IsReset() const { return !IsInUse; }
    bool IsAdditionNotDisplayed() const { return !IsAdditionDisplayed; }
    engine::Ref<Tile> thisTile() const { return GetComponent<Tile>(); }

    // --- Filling and configuration ---

    // Fills the tile for one use of its root: the board index, the kinds,
    // the place (mirrored inside a mirrored section) and the configuration.
    // A tile still in use is reset first. Without a root object the tile is
    // logged and left free (IsInUse stays false): the caller skips the cell.
    void SetAttributes(const engine::Ref<engine::GameObject>& assetObject, float segmentOffset,
                       int segmentNum, int rowNum, int tileNum, float posX, float posY, float posZ,
                       int typeVal, bool tileFlipped, Type type, GroundType groundType, PickupType pickupType,
                       DangerType enemyType, AnimType animType, Direction direction, Edge edge,
                       std::optional<float> animValue);

    // The step of the tile's type, then the pickup, fragile, slider and
    // rotation set-up and the mirrored direction of a flipped tile.
    void ConfigureType();
    // The side flags of the tile's edge (mirrored on a flipped tile).
    void ConfigureEdge();

    void ConfigureMover();
    void ConfigureLaserTrigger();
    void ConfigureBackwardQuery();
    void ConfigureFragile();
    void ConfigureJump();
    void ConfigureSlider();
    void ConfigureRotation();
    void ConfigureSpeeder();
    void ConfigureFinish();
    void ConfigureSecondFloor() {}
    void ConfigureSave() {}
    void SetAsFragile();
    void SetAsAirbourne() { IsAirbourne = true; }
    void SetAsFallen() {
        IsFallen = true;
        fakeDangerType = DangerType::Null;
    }
    // The ends that the obstacle animation gives a move and a fall.
    // FinishMove turns the cells a move left into holes: an isolated mover's
    // own cell, else every cell of its section that nothing landed on, and
    // then forgets the section. FallSection marks the tile fallen and, unless
    // it is isolated, every tile whose ground it carries.
    void FinishMove();
    void FallSection();
    void SetAsIsolated(bool on) { IsIsolated = on; }
    void SetAsMover() { IsMover = true; }
    void SetAsMoverAuto() { IsMoverAuto = true; }
    void SetAsCannotHaveMiniPickup() { CanHaveMiniPickup = false; }
    void SetAnimType(AnimType newType) { animType = newType; }
    void SetFakeType(Type newType, DangerType newDangerType) {
        fakeType = newType;
        fakeDangerType = newDangerType;
    }

    // The danger configuration of an obstacle tile (type Enemy): its danger
    // type gives the tile its animation, obstacle template, sounds and flags.
    // A danger type without a row is logged and leaves the common start: the
    // tile is dangerous, has an addition and a sound.
    void ConfigureEnemy();
    // A pickup tile: its animation, crown flag and pickup template by the
    // pickup kind (crowns are dropped in a small level); a bean tile: its
    // trigger object and flags by its tile value.
    void ConfigurePickup();
    void ConfigureBean();

    // --- Ground and addition identities (set while a segment is built) ---

    // The ground template (kind, name, material) and its quarter turns, then
    // the addition check when the tile carries an addition.
    void CreateTile(PrefabType prefabType, PrefabName prefabName, game::MaterialName materialName,
                    float prefabRotations);
    // The ground identity, not null, and the material; a few ground templates
    // (the moving and random jumps, the sliding grounds) fix the animation
    // type of the same name.
    void SetupTilePrefab(PrefabType prefabType, PrefabName prefabName, game::MaterialName materialName);
    // No ground (the null identity, the material kept), then the addition
    // check when the tile carries an addition.
    void CreateEmptyTile();
    // The ground set up again with a new kind and the same template name,
    // keeping the material or taking the given one.
    void ChangePrefabTypeTo(PrefabType newPrefabType);
    void ChangePrefabTypeTo(PrefabType newPrefabType, game::MaterialName newMaterialName);
    void AddToTile(PrefabType prefabType, PrefabName prefabName);
    // Accepts the addition kinds a tile can carry (a pickup makes it a pickup
    // tile); any other kind is logged and kept.
    void AddAdditionPrefabToTile();

    // --- Danger marks, riser blocks and animation groups ---

    // Makes the tile deadly with the danger type and the margins (an absent
    // margin clears one set before); a given oldIndex becomes the back index.
    void SetAsDangerous(std::optional<float> hitMarginX, std::optional<float> hitMarginY,
                        DangerType dangerType, std::optional<MathUtils::IntTrio> oldIndex);
    // Marks the tile at row y, column z of this tile's segment: deadly with
    // the danger type (changeSetAppointTileDanger is the same call), with a
    // second danger, or without ground (the cell is emptied on the board; the
    // tile itself is left as it is). A cell outside the segment or an empty
    // one is left alone, and so is a hidden tile by the danger marks.
    void SetAppointTileDanger(int y, int z, DangerType dangerTypt);
    void changeSetAppointTileDanger(int y, int z, DangerType dangerTypt);
    void SetAppointSecondTileDanger(int y, int z, SecondDangerType dangerTypt);
    void SetAppointTileFall(int y, int z);
    // A riser block's first tile takes the pyramid of the block's size (2 or
    // 3); its other tiles hide their risers and stay deadly as plain dangers.
    void MakeSuperRiser(int superRiserSize);
    void HideRiser();
    // Links a follower to the leader of its row (the leader's column), and a
    // leader to a follower (the follower's column).
    void ConfigureAnimChild(int animParentTileNum);
    void ConfigureAnimParent(int animChildTileNum);
    // The columns a moving obstacle may reach: the left limit keeps the
    // largest given, the right the smallest; the queues are overwritten (a
    // roller's swapped).
    void ConfigureMovementLimits(std::optional<int> leftLimit, std::optional<int> rightLimit,
                                 std::optional<int> leftQueue, std::optional<int> rightQueue);

    // --- Sounds ---

    // The limiter's tables, made when the first tile is configured.
    static void InitialiseAudioLimiterLists();
    // The main sound, through the play limiter (per danger type, or one
    // shared by the movers), once the run has started.
    void PlaySound();
    // The alternate sound, without a limit.
    void PlayAltSound();
    // A named sound at the tile, on a pooled sound object.
    void PlayNewSound(AudioName soundName);
    // The haptic pattern of a smashed tile.
    void StartShake();

    // --- Kill and fall tests ---

    // Whether the tile can kill at all: its fake danger when set, else its
    // second danger when set, else its own danger is not Null.
    bool CanKillBall() const;
    // Whether the tile's obstacle kills the ball in this frame, and with
    // which danger type (written first, whatever the answer). It may mark
    // the tile fallen or as ground, lay its second danger, switch its beam,
    // or in the Smashed mode smash the obstacle instead of killing. A failure
    // inside is logged and answered false.
    bool ShouldKillBall(bool ballJumping, engine::Vector3 ballPos, DangerType& dangerTypeUsed);
    // For the run's search of the nearest safe row.
    bool IsSafe() const;
    bool IsMaybeSafe() const;
    // A backward-query tile reached: the teleport's start or end.
    void QueryEnd();
    // The first tile of the tile value in this row and the nine ahead of it,
    // within this tile's segment (row by row, columns 0 to 4); none when
    // there is none.
    engine::Ref<Tile> QueryBackTile(int tileID) const;
    // The same rows: in the first row that holds animated tiles of the tile
    // value, each plays the clip and is marked shot (IsShootBall).
    void QueryBackTile(int tileID, std::string_view animName) const;
    // The tiles of the tile value in row lastNumber ahead of this one, in
    // column order.
    std::vector<engine::Ref<Tile>> QueryBackLineTile(int tileID, int lastNumber) const;

    // --- Display, when the row comes into view ---

    // Shows the tile once per use: ground and addition from the pools under
    // the root, their materials, frame switches and sound sources, the slider
    // hand-over, the rotation angle and the animation set-up. IsGeoDisplayed
    // is set first and stays set whatever follows. A failing step is logged
    // and raised again as "Tile.Display==>" with the step (0 to 8) and the
    // run's context.
    void Display() override;
    // Places the addition once (geoToUse is not read): under the ground, or
    // the root when the tile shows none.
    void DisplayAddition(const engine::Ref<engine::Transform>& geoToUse);
    // A rotation child hands its ground to its parent, once the whole row is
    // displayed (the parent may stand on either side).
    void ApplyRotationParent() override;
    // Hangs the ground of the tile at childIndex under this tile's ground,
    // which the parent's animation then moves with it.
    void ReceiveChild(MathUtils::IntTrio childIndex);

    // The frame switches; each does nothing without its switchable flag and
    // its switch.
    void SwitchGround();
    void SwitchAddition(bool animSwitch);
    bool IsAdditionSwitched();
    bool IsAdditionNotSwitched() { return !IsAdditionSwitched(); }
    void HideBeam();
    // Gives an active fragile tile's ground the FragileActive material.
    void RecolorGround();

    void CreateAnimator();

private:
    // The tile of this tile's segment and row at column AnimParentTileNum;
    // none when the board holds none there.
    engine::Ref<Tile> AnimParent() const;
    // The addition's "sound" and "altSound" sources, as the tile's flags ask:
    // the first active node of the name below the addition (any case), else
    // a report while the sound-error switch is on.
    void FindAudioSources();
    void FindAudioSource(std::string_view nodeName, std::string_view kind,
                         engine::Ref<engine::AudioSource>& player);

public:
    // --- Queries and the rest of one use ---

    // Hides or shows the tile's object.
    void HideRoot(bool isHide);
    // Applies the score of the tile's pickup and puts the pickup away, once
    // per use of the tile (IsScored).
    void ScorePickup();
    // Whether the ball may take the pickup now; the first rule that applies
    // decides (second floor, air pickups, a raised ball, a random diamond,
    // rolling, jumping).
    bool CanPickup(bool ballIsRolling, bool ballIsJumping) const;
    // Starts the collect animation of the tile's kind, or scores at once (on
    // a jump or fragile tile, for sliders and ground animations, and after a
    // report for any other kind). The key pickup sets stage key 0.
    void Pickup(engine::Ref<engine::Transform> target);
    bool IsType(Type queryType) const { return type == queryType; }
    // True as soon as one of them is the tile's type; false for none.
    bool IsType(std::span<const Type> queryTypes) const;
    // Where SetAttributes put the root, not where it stands now.
    engine::Vector3 GetPosition() const { return position; }
    void DebugHighlight() {}
    void CenterTile() {}
    // The ground identity and the place: "Ground.TileX @ (3, 2)" (row, column).
    std::string ToString() const;

    // Steps the beam switch one frame, wrapping (a beam-switchable tile
    // whose beam has a switch).
    void SwitchBeam();
    // Smashes the obstacle covering this cell in the Smashed mode; the
    // explosion, score, HUD and haptic pulse once per touched cell. A failure
    // inside is raised again as "内层===>Tile.ShouldKillBall==>" with the step.
    void HideTile();
    // The effect of a bean tile when the ball reaches it, by its tile value
    // (ball states and jumps, speed factors, camera modes, the clone ball,
    // pipes, reversed steering, roles and colours, some kills). Sets isEat
    // once done; an effect that waits for a condition leaves it unset, and
    // the run asks again on the next frame. A value without an effect does
    // nothing.
    void EatBean();
    // A red (77) or green (78) laser trigger switches off the lasers of its
    // colour around it, rangeRow rows ahead, and is marked triggered.
    void HidenMatchTriggerLaser();
    // Switches off the laser at (_row, _col) of this tile's segment when it
    // matches the trigger value; cells off the current segment, empty cells
    // and other tiles are left.
    void hidenLaser(int _row, int _col, int _tileval);

    // --- What the ball does to the tile it rolls over ---

    // Takes the tile's pickup when the ball may (CanPickup); a cell a pickup
    // slid onto forwards to the cell it came from. Answers IsScored.
    bool TryPickup(bool ballIsRolling, bool ballIsJumping, engine::Ref<engine::Transform> target);
    // Sets IsActivated; a mobile trigger whose arrow shows its first frame
    // steps it on when on matches.
    void Activate(bool on);
    // Activates the tile and gives its ground the FragileActive material.
    void ActivateFragile();
    // Gathers the ground of the tile's section under its own, activates the
    // members and registers the Faller animation from the ball's offset
    // (moved up to the root's y + 0.01 when it lies behind the root). A
    // member without a shown ground is activated and recorded without one.
    void Fragment(float animOffset, bool instantFall);
    // Slides the tile (isolated) or its section one cell in its direction:
    // the landing cells take the arrivals' kinds (fake tiles on empty cells,
    // fake types on occupied ones, applied after every member), the Mover
    // animation is registered, and the untouched auto movers next to the
    // landing cells move 0.7 later.
    void Move(float animOffset);
    // Marks the tile moved and collects the untouched auto movers next to
    // tileAhead (row - 1, column - 1, column + 1, row + 1; whole sections),
    // skipping the members of section.
    void StoreAdjacents(MathUtils::IntTrio tileAhead, ArrayUtils::List<MathUtils::IntTrio>* section,
                        ArrayUtils::List<MathUtils::IntTrio>& adjacentAutoMovers);
    bool ShouldMoveAutoMover(MathUtils::IntTrio tileIndex) const;
    // A landing cell: moved, replaced, the step summed into movedOffset, its
    // own pickup dropped when a pickup arrives.
    void SetAsMoved(MathUtils::IntPair offset, bool hasFakePickup);
    void SetHeight(float newHeight);
    // Places the tile's object at its stored position plus ammount.
    void Offset(engine::Vector3 ammount);
    void AnimateSaveTile();
    // The jump tile's reaction to the ball's take-off: the arrow's next
    // frame, the burst and the sound for super and successive jumps, the
    // ground frame and the Jump animation for a plain one.
    void Jump();

    // Set all at once by InstallObstacles() (obstacles/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Sets up the displayed tile's animated parts, lays its obstacle's danger
        // footprint and registers it with the obstacle animation; Display calls it
        // last. The animation set-up answers through this handler once it is
        // installed; without one the tile is shown but not animated, which is
        // said once in the log.
        std::function<void(Tile& tile)> CreateAnimatorHandler;
        // The obstacle animation's registry (TileAnimator, above the tiles). The
        // registry sets these handlers once it is installed (InstallObstacles);
        // without them no tile is animated, so nothing is registered.
        std::function<void(MathUtils::IntTrio tileIndex, AnimType tileAnimType)> AddAnimationHandler;
        std::function<void(MathUtils::IntTrio tileIndex, AnimType tileAnimType,
                           MathUtils::Tri tileUsesAlternateAnim, Direction tileAnimDirection,
                           std::optional<float> tileAnimOffset)>
            AddTimedAnimationHandler;
        std::function<void(MathUtils::IntTrio tileIndex, AnimType newAnimType)> AlterAnimationHandler;
        std::function<void(AnimType tileAnimType)> AddSpecialAnimationHandler;
    };
    static inline Answers answers;
    static void AddAnimation(MathUtils::IntTrio tileIndex, AnimType tileAnimType) {
        if (answers.AddAnimationHandler) answers.AddAnimationHandler(tileIndex, tileAnimType);
    }
    static void AddAnimation(MathUtils::IntTrio tileIndex, AnimType tileAnimType, MathUtils::Tri alternate,
                             Direction tileAnimDirection, std::optional<float> tileAnimOffset) {
        if (answers.AddTimedAnimationHandler)
            answers.AddTimedAnimationHandler(tileIndex, tileAnimType, alternate, tileAnimDirection,
                                             tileAnimOffset);
    }
    static void AlterAnimation(MathUtils::IntTrio tileIndex, AnimType newAnimType) {
        if (answers.AlterAnimationHandler) answers.AlterAnimationHandler(tileIndex, newAnimType);
    }
    static void AddSpecialAnimation(AnimType tileAnimType) {
        if (answers.AddSpecialAnimationHandler) answers.AddSpecialAnimationHandler(tileAnimType);
    }

private:
    void HideRandomObjectBeside() const;
    // The bean effects' pieces: a named part of the addition (said once when
    // missing), its particles, clip or sound, the tile's own clip, the
    // addition's next frame, and the pipe's hand-over to the ball.
    engine::Ref<engine::Transform> TriggerPart(std::string_view path);
    void PlayTriggerEmitter(std::string_view path);
    void PlayTriggerClip(std::string_view path, std::string_view clip);
    void PlayTriggerSound();
    void PlayOwnClip(std::string_view clip);
    void AdditionStep();
    void PipeMove(const Tile& exit, shared::Ball& ball);
    // Says once per tile that a named part of a trigger object is missing;
    // the effect goes on without it.
    void SayTriggerPartMissing(std::string_view part, const std::string& where);
    bool saidTriggerPartMissing = false;

public:
    // Frees the tile for the next use of its root: clears its frame switches,
    // takes it out of the obstacle animation and resets the per-use fields.
    // False, and nothing but the mirror trigger (and in the Smashed mode the
    // smashed addition) touched, when the tile was free already.
    bool ResetTile() override;
    void ResetVariables();

    // The tiles that are on join the list the pickup inspection tool's
    // per-frame look walks while its switch is on.
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ListPlace m_onPlace;
    using OnList = engine::PlacedList<Tile, &Tile::m_onPlace>;
    static OnList& On();
};

}  // namespace game
