// The configuration that SetAttributes runs on a filled tile, and the small
// configuration operations.

#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "level/TileVal.h"
#include "tiles/RotationAnims.h"
#include "tiles/Tile.h"

namespace game {

namespace {
// Names every breakable ground. ConfigureFragile recomputes IsFragile from this test on each run,
// so a new fragile ground type that is not listed here has its flag cleared again.
bool IsFragileGround(Tile::GroundType groundType) {
    using G = Tile::GroundType;
    switch (groundType) {
        case G::Fragile0:
        case G::Fragile1:
        case G::Fragile2:
        case G::FragileChecker:
        case G::FragileRow:
        case G::FragileColumn:
            return true;
        default:
            return false;
    }
}

// The edge seen in the mirror: left and right parts swap.
Tile::Edge Flipped(Tile::Edge edge) {
    using E = Tile::Edge;
    // Only values with exactly one of left and right have a mirror partner. Top, TopBottom,
    // LeftRight, BottomLeftRight and the like look the same mirrored and pass through the default
    // unchanged.
    switch (edge) {
        case E::Left:
            return E::Right;
        case E::Right:
            return E::Left;
        case E::TopLeft:
            return E::TopRight;
        case E::TopRight:
            return E::TopLeft;
        case E::BottomLeft:
            return E::BottomRight;
        case E::BottomRight:
            return E::BottomLeft;
        case E::TopBottomRight:
            return E::TopBottomLeft;
        case E::TopBottomLeft:
            return E::TopBottomRight;
        default:
            return edge;
    }
}
}  // namespace

// Lies outside the unnamed namespace, so other files can link to it. ConfigureRotation uses it to
// raise IsNeedRotation.
bool NeedsRotation(Tile::AnimType animType) {
    using A = Tile::AnimType;
    switch (animType) {
        case A::Rotation:
        case A::EnemyJumpFromL1:
        case A::EnemyJumpFromR1:
        case A::LeaningGeneralCube3:
        case A::EnemyLeaningRiser:
        case A::EnemyLeaningTower:
            return true;
        default:
            return false;
    }
}

// The type's own step runs first because the shared steps after the switch read what it leaves
// behind: IsDangerous, groundType, animType and IsSlider.
void Tile::ConfigureType() {
    switch (type) {
        case Type::Ground:
            CanHaveMiniPickup = true;
            break;
        case Type::Air:
        case Type::Rotation:
            break;
        case Type::Jump:
        case Type::SuperJump:
            // A super jump is not marked here: IsSuperJump stays as it is.
            ConfigureJump();
            break;
        case Type::Enemy:
            ConfigureEnemy();
            break;
        case Type::Mover:
        case Type::MoverAuto:
            ConfigureMover();
            break;
        case Type::LaserTrigger:
            ConfigureLaserTrigger();
            break;
        case Type::Bean:
            ConfigureBean();
            break;
        case Type::BackwardQuery:
            ConfigureBackwardQuery();
            break;
    }

    // Has to follow ConfigureEnemy, which raises IsDangerous for obstacles and drops it again for
    // the super jumpers; a super jumper can therefore still carry a pickup, while other dangerous
    // tiles cannot.
    if (pickupType != PickupType::Null && !IsDangerous) ConfigurePickup();
    // Runs after the Ground case so that it can take CanHaveMiniPickup back from a fragile tile.
    ConfigureFragile();
    ConfigureSlider();
    ConfigureRotation();
    // Comes last, so ConfigureEnemy has already read the direction as it was before mirroring. The
    // mirrored value replaces the field.
    if (IsFlipped && direction != Direction::Null) direction = Directions::GetFlippedHorizontal(direction);
}

void Tile::ConfigureEdge() {
    HasEdge = edge != Edge::Null;
    HasTopEdge = HasBottomEdge = HasLeftEdge = HasRightEdge = false;
    if (edge == Edge::Null) return;
    // A tile cut on all sides counts as isolated instead of edged: HasEdge goes back to false and
    // the four side flags stay false.
    if (edge == Edge::All) {
        IsIsolated = true;
        HasEdge = false;
        return;
    }
    // The mirrored edge is stored in the field, so a second run on the same flipped tile would
    // swap it back. Example: a flipped TopLeft becomes TopRight, and the switch then sets
    // HasTopEdge and HasRightEdge.
    if (IsFlipped) edge = Flipped(edge);

    auto cut = [this](bool top, bool bottom, bool left, bool right) {
        HasTopEdge = top;
        HasBottomEdge = bottom;
        HasLeftEdge = left;
        HasRightEdge = right;
    };
    switch (edge) {
        case Edge::Top:
            return cut(true, false, false, false);
        case Edge::Bottom:
            return cut(false, true, false, false);
        case Edge::Left:
            return cut(false, false, true, false);
        case Edge::Right:
            return cut(false, false, false, true);
        case Edge::TopLeft:
            return cut(true, false, true, false);
        case Edge::TopRight:
            return cut(true, false, false, true);
        case Edge::BottomLeft:
            return cut(false, true, true, false);
        case Edge::BottomRight:
            return cut(false, true, false, true);
        case Edge::BottomLeftRight:
            return cut(false, true, true, true);
        case Edge::TopLeftRight:
            return cut(true, false, true, true);
        case Edge::TopBottomRight:
            return cut(true, true, false, true);
        case Edge::TopBottomLeft:
            return cut(true, true, true, false);
        case Edge::TopBottom:
            return cut(true, true, false, false);
        case Edge::LeftRight:
            return cut(false, false, true, true);
        // Both values have already returned above, and Flipped never turns another edge into one
        // of them.
        case Edge::All:
        case Edge::Null:
            break;
    }
    // Only a value outside the edges reaches here; HasEdge stays set.
    Debuger::LogError("TILE: ERROR: Tile.ConfigureEdge() encountered unhandled Tile.Edge type of " +
                      std::to_string(static_cast<int>(edge)) + " (Flipped: " +
                      engine::text::FormatBool(IsFlipped) + ", Tile: " + ToString() + ").  Check logic");
}

void Tile::ConfigureMover() {
    PrefabName arrow;
    if (type == Type::Mover) {
        IsMover = true;
        arrow = PrefabName::ArrowMover;
    } else {
        // ConfigureType calls this for Mover and MoverAuto only, so this branch means MoverAuto.
        IsMoverAuto = true;
        arrow = PrefabName::ArrowMoverAuto;
    }
    IsMobileTrigger = HasAudio = hasLimitedAudioPlay = HasAddition = true;
    AdditionPrefabID = game::PrefabID(PrefabType::Arrow, arrow, false);
}

void Tile::ConfigureLaserTrigger() {
    HasAddition = true;
    if (TypeVal == static_cast<int>(TileVal::TriggerRedLaser))
        AdditionPrefabID = game::PrefabID(PrefabType::LaserTrigger, PrefabName::TrrigerRedLaser);
    else if (TypeVal == static_cast<int>(TileVal::TriggerGreenLaser))
        AdditionPrefabID = game::PrefabID(PrefabType::LaserTrigger, PrefabName::TrrigerGreenLaser);
    HasAudio = true;
    HasAltAudio = false;
    IsAdditionSwitchable = true;
}

void Tile::ConfigureBackwardQuery() {
    HasAddition = true;
    PrefabName addition;
    if (TypeVal == static_cast<int>(TileVal::BackwardQueryLv26shunyiStart))
        addition = PrefabName::BackwardQueryLv26shunyiStart;
    else if (TypeVal == static_cast<int>(TileVal::BackwardQueryLv26shunyiEnd))
        addition = PrefabName::BackwardQueryLv26shunyiEnd;
    else
        return;
    // Both ends run the start's animation.
    animType = AnimType::BackwardQueryLv26shunyiStart;
    AdditionPrefabID = game::PrefabID(PrefabType::BackwardQuery, addition);
    IsAdditionSwitchable = HasAudio = HasAltAudio = false;
}

// IsFragile is overwritten from the ground type, whatever it was before. A fragile tile loses its
// mini pickup unless ConfigureEdge has marked it isolated, so the edge has to be configured first
// for that exception to count.
void Tile::ConfigureFragile() {
    IsFragile = IsFragileGround(groundType);
    if (!IsFragile) return;
    IsGroundRecolorable = true;
    if (!IsIsolated) CanHaveMiniPickup = false;
}

// The ground type is replaced as well, and since Jump is not a fragile ground, the later
// ConfigureFragile leaves a jump tile not fragile.
void Tile::ConfigureJump() {
    groundType = GroundType::Jump;
    IsJump = true;
    IsGroundSwitchable = true;
    IsSimulationJump = false;
}

void Tile::ConfigureSlider() {
    // Only raises the flag. A RiserSlider tile, for example, was marked by Slide but has the
    // animation RiserSlider, so a plain assignment from this comparison would lose the mark.
    if (!IsSlider) IsSlider = animType == AnimType::Slider;
    animChildrenTotal = 0;
}

void Tile::ConfigureRotation() {
    // Raises the flag and never clears it, so a need for rotation that was set earlier survives an
    // animation that is not in the list.
    if (!IsNeedRotation && NeedsRotation(animType)) IsNeedRotation = true;
}

void Tile::ConfigureSpeeder() {
    groundType = GroundType::Speed;
    animType = AnimType::Speeder;
    IsSpeeder = true;
    IsGroundSwitchable = true;
}

void Tile::ConfigureFinish() {
    groundType = GroundType::Finish;
}

// Sets the ground type along with the flag, because ConfigureFragile derives the flag from the
// ground type and would otherwise clear it.
void Tile::SetAsFragile() {
    IsFragile = true;
    groundType = GroundType::Fragile0;
    IsGroundSwitchable = true;
}

}  // namespace game
