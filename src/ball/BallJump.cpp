// Jumps and landing. The tile a jump starts from decides its kind, its rows
// and its height; the arc follows the ball's forward position, so a jump
// always covers the same rows whatever the speed: it ends a quarter into the
// row r rows ahead of the start row, at the height H - 4H b^2 / L^2.

#include <cmath>
#include <exception>
#include <string>
#include <string_view>

#include "ball/Ball.h"
#include "engine/core/Log.h"
#include "persistence/UserSettings.h"
#include "state/GameManagerShared.h"
#include "state/PropManagerShared.h"
#include "state/PropsShieldShared.h"
#include "tiles/Tile.h"
#include "track/SmartBoard.h"

namespace game {

namespace {
using GM = shared::GameManager;
// Applied once per call of CalculateJumpHeight, without regard to the frame time.
constexpr float SpinDegrees = 7.5f;
// Forward rows of the flight jump.
constexpr int FlyJumpRows = 36;
// The clown tile's jump: 6 rows, as high as the basket shot, silent.
constexpr int ClownJumpRows = 6;
constexpr int ClownTileValue = 488;

bool ShieldInUse() {
    return shared::PropsShield::IsUseingShield() || shared::PropManager::IsUsing("PropPassiveShield") ||
           shared::PropManager::IsUsing("PropSnowManShield");
}
}  // namespace

void Ball::ShowGroup(const engine::Ref<engine::GameObject>& group, bool show) {
    if (group) group->SetActive(show);
}

void Ball::Spin(const engine::Ref<engine::Transform>& root, float degrees) {
    if (root) root->Rotate(engine::Vector3::up(), degrees);
}

void Ball::PlaySound(const engine::Ref<engine::AudioSource>& sound) {
    if (sound && UserSettings::IsSoundOn() && !GM::DisableSounds) sound->Play();
}

float Ball::JumpHeightOf(JumpState kind) {
    switch (kind) {
        case JumpState::ShootBasketball:
        case JumpState::Clown6Tile:
            return GM::ShootBasketballJumpHeight;
        case JumpState::SmartJump:
            return GM::SmartJumpHeight;
        default:
            return GM::JumpHeight;
    }
}

// Tests and marks in one go: the first call for a tile returns false and activates it, and a later
// call that sees the mark returns true. A missing tile counts as not activated and nothing is
// marked.
bool Ball::AlreadyActivated(engine::Ref<shared::Tile> tileRef) {
    const auto tile = tileRef.As<Tile>();
    if (!tile) return false;
    if (tile->IsActivated) return true;
    // The board's tile at the same index is the one activated.
    auto boardTile = SmartBoard::TileBoard.Item(tile->Index).As<Tile>();
    (boardTile ? boardTile : tile)->Activate(true);
    return false;
}

void Ball::Jump(engine::Ref<shared::Tile> tileRef, bool forceJump, bool /*smartJump*/) {
    // These states are refused before the tile is touched, so a jump ignored here does not use up
    // the tile's activation.
    if (state == State::SecondFloorFallDown || state == State::ChangeXPos || state == State::ChangeSecondXPos)
        return;
    // A forced jump skips the whole test, and because of the short circuit it does not mark the
    // tile as activated either.
    if (!forceJump && AlreadyActivated(tileRef)) return;
    const auto t = tileRef.As<Tile>();

    if (t && t->TypeVal != ClownTileValue) t->PlayNewSound(AudioName::Jump);
    if (t && t->IsDangerous) {
        if (GM::m_GameMode == GameMode::Smashed) {
            // As in the kill test: a failed smash is reported and the jump
            // goes on.
            try {
                t->HideTile();
            } catch (const std::exception& error) {
                engine::Log::Error(std::string("===>Ball.Jump==>HideTile==>") + error.what());
            }
        } else {
            // Returning after this leaves the jump kind, the arc and the state as they were,
            // although the tile may already be marked as activated.
            GM::KillBall(DangerType::Danger, false);
            // Only a shield lets the jump go on.
            if (!ShieldInUse()) return;
        }
    }

    // Without a tile the kind is not chosen anew: mJumpState keeps its value, and the switch
    // further down uses that for the rows and effects.
    if (t) {
        switch (t->TypeVal) {
            case 255:
                mJumpState = JumpState::SuperJump;
                break;
            case 331:
                mJumpState = JumpState::SuperJumperFictitious;
                break;
            case 352:
            case 514:
                mJumpState = JumpState::ShootBasketball;
                break;
            case 368:
                mJumpState = JumpState::Jump10Tile;
                break;
            case 397:
                mJumpState = JumpState::SmartJump;
                break;
            case 425:
                mJumpState = JumpState::SuperJump;
                break;
            default:
                // A running chain wins over the two types tested below, so tile 488 or 550 met in
                // a chain gives a TripleJump. The types with a case of their own above win over
                // the chain.
                if (t->IsSuccessiveJump || inSuccessiveJump)
                    mJumpState = JumpState::TripleJump;
                else if (t->TypeVal == ClownTileValue)
                    mJumpState = JumpState::Clown6Tile;
                else if (t->TypeVal == 550)
                    mJumpState = JumpState::FLY;
                else
                    mJumpState = JumpState::Normal;
                break;
        }
        // At this point inSuccessiveJump still describes the time before this jump, as the
        // TripleJump case sets it later. The tile that opens a chain therefore gets its Jump call,
        // while tiles met during the chain do not.
        if (t->IsJump && !inSuccessiveJump) t->Jump();
    }

    // The kind's start effects and its rows.
    int rows = GM::JumpDistance;
    // The flag matters beyond the visuals: CalculateJumpHeight spins the power-up models while it
    // is set, and EndJump hides the groups because of it.
    const auto showSuperJump = [this] {
        ShowGroup(SuperJumpPowerupGroup, true);
        if (ballPowerupSuperJump) ShowGroup(ballPowerupSuperJump->gameObject(), true);
        inSuperJump = true;
    };
    switch (mJumpState) {
        case JumpState::Normal:
            ShowGroup(ShootBallJumpPowerupGroup, false);
            ShowGroup(SuperJumpPowerupGroup, false);
            break;
        case JumpState::SmartJump:
            rows = GM::SmartJumpDistance;
            ShowGroup(SuperJumpPowerupGroup, false);
            break;
        case JumpState::TripleJump: {
            const auto& distances = GM::SuccessiveJumpDistance;
            // The index is advanced by EndJump, not here, so it names the current hop of the
            // chain. The remainder keeps it within the list.
            rows = distances[static_cast<size_t>(successiveJumpIndex) % distances.size()];
            if (SuccessiveJumpGroup && !SuccessiveJumpGroup->activeSelf())
                ShowGroup(SuccessiveJumpGroup, true);
            inSuccessiveJump = true;
            isJumperAnimtorStart = true;
            PlaySound(SuccessiveJumperSound);
            break;
        }
        case JumpState::SuperJump:
            rows = GM::SuperJumpDistance;
            ShowGroup(ShootBallJumpPowerupGroup, false);
            showSuperJump();
            if (t && t->TypeVal == 425) PlaySound(SuperJumpSound);
            break;
        case JumpState::SuperJumperFictitious:
            rows = GM::SuperJumperFictitiousDistance;
            showSuperJump();
            break;
        case JumpState::ShootBasketball:
            rows = GM::SuperJumpDistance;
            // The flag is set directly instead of through showSuperJump, since this kind shows the
            // other effect group but needs the same spinning and clean-up.
            inSuperJump = true;
            ShowGroup(SuperJumpPowerupGroup, false);
            ShowGroup(ShootBallJumpPowerupGroup, true);
            PlaySound(SuperJumpSound);
            break;
        case JumpState::BackJump:
            break;
        case JumpState::Jump10Tile:
            rows = GM::SuperJumper10Tile;
            showSuperJump();
            break;
        case JumpState::Clown6Tile:
            rows = ClownJumpRows;
            showSuperJump();
            break;
        case JumpState::FLY:
            rows = FlyJumpRows;
            ShowGroup(ShootBallJumpPowerupGroup, false);
            showSuperJump();
            break;
    }

    // The arc advances through Position.y alone, so a ball at rest needs forward speed or it would
    // never reach the end of the jump.
    if (state == State::Stopped) ballMoveVector.y = Velocity;
    jumpStartPos = GM::BallPosition().y;
    // Removing the fraction of the start makes the landing point independent of where on the tile
    // the jump began: from 10.6 over 3 rows it is 10.6 + 3 + 0.25 - 0.6 = 13.25, and from 10.1 it
    // is 13.25 as well.
    jumpEndPos = jumpStartPos + static_cast<float>(rows) + 0.25f - std::fmod(jumpStartPos, 1.0f);
    jumpMidPos = (jumpStartPos + jumpEndPos) / 2;
    // The floor of the take-off tile decides which landing rules EndJump applies, whatever tile
    // the ball comes down on.
    state = t && t->IsSecondFloor ? State::SecondJumping : State::Jumping;
    GM::UpdateArchivingInSituData(true);
    if (const auto role = Role()) role->OnJumpEnter(tileRef, inSuperJump);
    m_SnowMode.jump(mJumpState);
}

float Ball::GetJumpParabola() const {
    const float L = jumpEndPos - jumpStartPos;
    // A jump without length has no arc, and this also keeps the division below from dividing by
    // zero.
    if (L <= 0) return 0;
    const float H = JumpHeightOf(mJumpState);
    // The distance from the middle of the jump. With L = 4 and H = 2 the height is 2 at b = 0, 2 -
    // 4 * 2 * 1 / 16 = 1.5 at b = 1, and 0 at both ends, where b is 2 or -2.
    const float b = Position.y - jumpStartPos - L / 2;
    return H - 4 * H * b * b / (L * L);
}

// The result is 0 at take-off and 1 at the landing point. It is not clamped, so it passes 1 once
// the ball is beyond the end.
float Ball::GetJumpProgress() const {
    const float L = jumpEndPos - jumpStartPos;
    return L != 0 ? (Position.y - jumpStartPos) / L : 0.0f;
}

float Ball::CalculateJumpHeight(engine::Vector3 /*currentVelocity*/) {
    // Exactly at the end the parabola itself gives 0, so the strict comparison leaves no jump in
    // height. EndJump may start the next jump at once, with new start and end positions that apply
    // from the next call on.
    if (Position.y > jumpEndPos) {
        // Put on the ground or the floor this frame.
        EndJump();
        return 0;
    }
    const float h = GetJumpParabola();
    if (inSuperJump) {
        Spin(ballPowerupSuperJump, SpinDegrees);
        Spin(ballPowerupShootBallJump, SpinDegrees);
    }
    if (inSuccessiveJump) Spin(ballSuccessiveJump, SpinDegrees);
    // The height is handed back negated: 1.5 above the ground is returned as -1.5.
    return -h;
}

void Ball::EndJump() {
    // The finished jump is cleared before the landing tile is looked at. The switch below can call
    // Jump, which may set the same flag and show the same groups again, and a later clean-up would
    // wipe those out.
    if (inSuperJump) {
        ShowGroup(SuperJumpPowerupGroup, false);
        ShowGroup(ShootBallJumpPowerupGroup, false);
        inSuperJump = false;
    }
    if (inSuccessiveJump) {
        successiveJumpIndex += 1;
        // With three distances the hops use index 0, 1 and 2, and the third landing resets the
        // index and ends the chain. Since that happens before the switch, the last landing is
        // treated like one outside a chain.
        if (successiveJumpIndex >= static_cast<int>(GM::SuccessiveJumpDistance.size())) {
            successiveJumpIndex = 0;
            inSuccessiveJump = false;
            if (SuccessiveJumpGroup && SuccessiveJumpGroup->activeSelf())
                ShowGroup(SuccessiveJumpGroup, false);
        }
    }
    const auto t = currentTile.As<Tile>();
    switch (state) {
        case State::Jumping:
            // From the ground a missing tile and a second-floor tile both lead to an ordinary
            // landing.
            if (!t || t->IsSecondFloor) {
                state = State::Landing;
                mJumpState = JumpState::Normal;
            } else if (inSuccessiveJump || t->IsJump) {
                // A chain goes on from whatever tile it lands on.
                Jump(currentTile, false, false);
            } else {
                state = State::Landing;
                mJumpState = JumpState::Normal;
            }
            break;
        case State::SecondJumping:
            // From the second floor the ball stays up only if it comes down on another
            // second-floor tile. Otherwise it starts to fall.
            if (!t || !t->IsSecondFloor)
                state = State::SecondFloorFallDown;
            else if (t->IsJump)
                Jump(currentTile, false, false);
            else
                state = State::SecondFloorRolling;
            break;
        case State::EndingJumping:
            state = State::Ending;
            mJumpState = JumpState::Normal;
            break;
        default:
            break;
    }
    // If the switch has started a follow-up jump, the role may already have received that jump's
    // OnJumpEnter when this call comes.
    if (const auto role = Role()) role->OnJumpExit(currentTile);
}

void Ball::Land(engine::Ref<shared::Tile> landedTile) {
    // The state has to change first, because TryPickupScore tells the tile whether the ball is
    // rolling.
    state = State::Rolling;
    ballMoveVector.z = 0;
    // The last height of the arc need not be the ground's, so the ball is put exactly on
    // GroundHeight while its column and row stay.
    SetPositionTo(engine::Vector3(Position.x, Position.y, GroundHeight));
    TryPickupScore(landedTile);
}

void Ball::TryPickupScore(engine::Ref<shared::Tile> pickupTile) {
    if (const auto tile = pickupTile.As<Tile>())
        tile->TryPickup(state == State::Rolling, IsJumping(), transform());
}

}  // namespace game
