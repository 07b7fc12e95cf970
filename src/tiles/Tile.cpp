/*
 * Carries a pooled tile through one use: SetAttributes fills and places it, and ResetTile clears
 * it for the next. Placement also depends on statics that all tiles share: a tile of the opener
 * value starts a count of rows, and a later band of those rows is placed mirrored. The count
 * relies on tiles being filled row by row. Tiles that are on also stand in a shared list, which a
 * single frame hook walks for the pickup description tool.
 */
#include "tiles/Tile.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "framework/Debuger.h"
#include "level/TileVal.h"
#include "scene_helpers/FrameAnim.h"
#include "state/GameManagerShared.h"
#include "state/TileAnimatorShared.h"
#include "tiles/QvTestPrintTileOfPickup.h"

// The tile root template carries the component; its fields are all per use
// (SetAttributes writes them), so a copy takes none.
ENGINE_COMPONENT(game::Tile, "Tile") {}

namespace game {

namespace {
// The tile value whose tile opens a mirrored section.
constexpr int kMirrorOpenerTileVal = static_cast<int>(TileVal::Enemy_1071_Level89);
// The first row after the opener that stands mirrored; the rows from it to
// mirrorNeedRowNum + 5 do.
constexpr int kMirrorFirstRow = 6;
}  // namespace

Tile::Statics Tile::statics;

Tile::Tile() {
    // Tiles are pooled: the room a fragile section's geometry and an
    // obstacle's parts take is made with the tile, not on its first use.
    childrenTileGeos.ReserveSpare(sectionRoom);
    AnimPartTransforms.reserve(sectionRoom);
    On().MakeRoom();
}
Tile::~Tile() {
    // Pairs with MakeRoom in the constructor, so the list's room follows the number of tiles that
    // exist, not the number that are on.
    On().GiveBackRoom();
}

void Tile::ClearMirrorSections() {
    statics.listMirrorItems.clear();
    statics.bIsMirrorStart = false;
    statics.nMirrorIndex = 0;
    // A value not above 0 stops the row count in SetAttributes until the next opener sets it
    // again.
    statics.mirrorStartRowNum = -1;
    statics.nMirrorLastRowNum = 0;
}

void Tile::SetAttributes(const engine::Ref<engine::GameObject>& assetObject, float segmentOffset,
                         int segmentNum, int rowNum, int tileNum, float posX, float posY, float posZ,
                         int typeVal, bool tileFlipped, Type type_, GroundType groundType_,
                         PickupType pickupType_, DangerType enemyType, AnimType animType_,
                         Direction direction_, Edge edge_, std::optional<float> animValue_) {
    if (IsInUse) {
        // Named before the reset, so the text is the previous use's.
        Debuger::LogWarning(
            "TILE: ERROR: Attempting to reuse Tile script that had not been reset!  Resetting now: " +
            ToString());
        // This has to run before any field is written: ResetTile takes the tile out of the
        // animation by its old Index, and ResetVariables clears direction, edge and IsFlipped,
        // which are filled below.
        ResetTile();
    }
    TypeVal = typeVal;
    SegmentOffset = segmentOffset;
    Index = MathUtils::IntTrio(segmentNum, rowNum, tileNum);

    RootTransform = assetObject ? assetObject->transform() : engine::Ref<engine::Transform>();
    if (!RootTransform) {
        // Not placed and not configured: the tile stays free and the caller
        // leaves the cell empty.
        engine::Log::Error("TILE: ERROR: Received NULL RootTransform for tile" + ToString());
        return;
    }

    type = type_;
    groundType = groundType_;
    pickupType = pickupType_;
    animType = animType_;
    direction = direction_;
    edge = edge_;
    animValue = animValue_;
    dangerType = enemyType;
    IsFlipped = tileFlipped;

    // Mirrored sections count the rows between calls: a row counts when its
    // number differs from the previous call's.
    Statics& s = statics;
    // Row numbers are relative to their segment, so the distance from the opener is counted by
    // changes of row rather than by subtraction. With an opener in row 10 of a long enough
    // segment, row 11 makes the count 1 and row 16 makes it 6, where mirroring starts. With
    // mirrorNeedRowNum at 10 it lasts up to a count of 15, which is row 25.
    if (rowNum != s.nMirrorLastRowNum && s.mirrorStartRowNum > 0) ++s.nMirrorIndex;
    // An opener met while a section is still open starts nothing; the running count and serial
    // number go on.
    if (TypeVal == kMirrorOpenerTileVal && !s.bIsMirrorStart) {
        shared::TileAnimator::CurrentMirrorRowNum = -1;
        // Adding 5 keeps the value above 0 even for an opener in row 0, which the count's test
        // needs.
        s.mirrorStartRowNum = rowNum + 5;
        s.mirrorSegmentNum = segmentNum;
        s.nMirrorIndex = 0;
        s.bIsMirrorStart = true;
        ++s.nMirrorSuoYin;
    }
    if (s.bIsMirrorStart && s.nMirrorIndex >= kMirrorFirstRow && s.nMirrorIndex <= s.mirrorNeedRowNum + 5) {
        // Mirrors about the centre line x 2.5: 0.5 becomes 4.5 and 2.5 stays. Index keeps the
        // unmirrored column, so inside a section the column no longer gives the tile's place.
        position = engine::Vector3(5 - posX, posY, posZ);
        s.listMirrorItems.push_back(MirrorItem{segmentNum, rowNum, tileNum, s.nMirrorSuoYin});
    } else {
        // Reached with the section open only before the band (count below 6, so it stays open) or
        // after it (count above mirrorNeedRowNum + 5, so it closes and the next opener is
        // accepted).
        if (s.nMirrorIndex >= kMirrorFirstRow) s.bIsMirrorStart = false;
        position = engine::Vector3(posX, posY, posZ);
    }
    RootTransform->SetPosition(position);

    ConfigureType();
    ConfigureEdge();
    IsInUse = true;
    if (!s.isAudioLimitInitialised) InitialiseAudioLimiterLists();
    // Stored only after the comparison above, so the first tile of a row advances the count and
    // the others of that row find their number equal.
    s.nMirrorLastRowNum = rowNum;
    bIsHasTouch1071 = true;
}

void Tile::HideRoot(bool isHide) {
    IsHidden = isHide;
    gameObject()->SetActive(!isHide);
}

bool Tile::IsType(std::span<const Type> queryTypes) const {
    for (Type queryType : queryTypes)
        if (queryType == type) return true;
    return false;
}

// The segment is not part of the text, so tiles at the same row and column of different segments
// can read alike.
std::string Tile::ToString() const {
    return PrefabID.ToString() + " @ (" + std::to_string(Index.y) + ", " + std::to_string(Index.z) + ")";
}

bool Tile::ResetTile() {
    bIsHasTouch1071 = true;
    if (shared::GameManager::m_GameMode == GameMode::Smashed) {
        // A smashed addition is shown again, even on a free tile.
        if (m_AdditionTransform && !m_AdditionTransform->gameObject()->activeSelf())
            m_AdditionTransform->gameObject()->SetActive(true);
        // ResetVariables does not touch mBackIndex or IsHideTile, so in this mode they are cleared
        // here, ahead of the return for a free tile.
        mBackIndex.reset();
        IsHideTile = false;
    }
    if (!IsInUse) return false;

    // The switches are cleared before ResetVariables, which sets these three flags to false; after
    // it, none of the tests would pass.
    if (IsGroundSwitchable && tileGroundSwitch) tileGroundSwitch->Clear();
    if (IsAdditionSwitchable && tileAdditionSwitch) tileAdditionSwitch->Clear();
    if (IsBeamSwitchable && tileBeamSwitch) tileBeamSwitch->Clear();
    shared::TileAnimator::TryRemove(Index, false);
    ResetVariables();
    IsInUse = false;
    return true;
}

void Tile::SwitchBeam() {
    if (IsBeamSwitchable && tileBeamSwitch) tileBeamSwitch->Next();
}

void Tile::ResetVariables() {
    // A new per-use flag has to be added to this list, or it carries over into the next use.
    // bIsHasTouch1071 is not here because it starts as true; ResetTile and SetAttributes set it.
    // Kinds such as type and animType are left alone, as SetAttributes overwrites them.
    for (bool* flag : {&IsJump,
                       &IsSuperJump,
                       &IsSuccessiveJump,
                       &IsDangerous,
                       &IsAnimSkipped,
                       &IsGeoDisplayed,
                       &IsAdditionDisplayed,
                       &assignMaterial,
                       &HasEdge,
                       &HasTopEdge,
                       &HasBottomEdge,
                       &HasLeftEdge,
                       &HasRightEdge,
                       &HasPickup,
                       &HasFakePickup,
                       &IsCrown,
                       &HasAddition,
                       &HasAdditionShadow,
                       &HasAdditionBase,
                       &HasAudio,
                       &HasAltAudio,
                       &IsGroundSwitchable,
                       &IsGroundRecolorable,
                       &IsAdditionSwitchable,
                       &IsBeamSwitchable,
                       &IsAnimated,
                       &IsAnimChild,
                       &IsDangerSpreader,
                       &IsDangerHeatSpreader,
                       &IsSlider,
                       &IsRoller,
                       &IsFragile,
                       &IsFallen,
                       &IsMover,
                       &IsMoverAuto,
                       &IsMobileTrigger,
                       &IsSpeeder,
                       &CanHaveMiniPickup,
                       &IsIsolated,
                       &IsGeoHidden,
                       &IsAirbourne,
                       &IsFlipped,
                       &IsNeedRotation,
                       &IsStarJumpSlider,
                       &IsShootBall,
                       &IsSecondFloor,
                       &IsActivated,
                       &IsMoved,
                       &IsMoveReplaced,
                       &IsScored,
                       &IsHidden,
                       &IsTriggerRandom,
                       &isTrigger,
                       &yAngleIsInit,
                       &isEat,
                       &isBroken,
                       &isQuery,
                       &hasLimitedAudioPlay,
                       &saidTriggerPartMissing})
        *flag = false;
    alternateAnim = MathUtils::Tri(false);
    AdditionOffset.reset();
    fakeType.reset();
    fakeDangerType.reset();
    secondDangerType.reset();
    // Limits given later are combined with those already held, the left keeping the largest and
    // the right the smallest. An old left limit of 3 would therefore win over a new 1 if it were
    // not dropped here.
    for (std::optional<int>* limit : {&leftAnimLimit, &rightAnimLimit, &leftAnimQueue, &rightAnimQueue})
        limit->reset();
    hitMarginX.reset();
    hitMarginY.reset();
    dangerSpreadType = DangerSpreadType::Null;
    dangerSpreadLength = 0;
    direction = Direction::Null;
    edge = Edge::Null;
    movedOffset = MathUtils::IntPair(0, 0);
    // Undoes HideRoot, whose IsHidden flag is cleared in the list above, so the root starts its
    // next use visible.
    gameObject()->SetActive(true);
}

Tile::OnList& Tile::On() {
    // Never destroyed, as the scene's state: tiles may still switch at exit.
    static auto* on = new OnList;
    return *on;
}

void Tile::OnEnable() {
    // Shared by all tiles: the first one enabled installs the hook, and later ones only join the
    // list.
    static bool installed = false;
    if (!installed) {
        installed = true;
        // Costs the frame a test of the switch, while it is off.
        engine::FrameHooks::Add(engine::FrameStage::Animation, "pickup inspection", [] {
            if (!QvTestPrintTileOfPickup::cloneMaterial) return;
            // The returned text is dropped; what counts is the log entry that getPickupMsg writes
            // for pickup tiles while LOG_PICKUP_COLOR is on.
            for (Tile* tile : On().items())
                if (tile->alive()) QvTestPrintTileOfPickup::getPickupMsg(*tile);
        });
    }
    On().Add(this);
}

void Tile::OnDisable() {
    // The list holds plain pointers, so a tile that is switched off has to leave it, or the hook
    // would go on visiting it.
    On().Remove(this);
}

}  // namespace game
