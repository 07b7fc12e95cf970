// What a bean tile does when the ball reaches it, by its tile value. The run
// asks on every frame the ball is on the tile until the effect sets isEat;
// an effect that waits for a condition returns without setting it. A named
// part of the trigger object that is missing is skipped (said once per
// tile); every state change of the row still applies.

#include <cmath>
#include <string>

#include "config/RandomTile.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "level/LevelDesigner.h"
#include "level/TileVal.h"
#include "persistence/UserSettings.h"
#include "scene_helpers/FrameAnim.h"
#include "state/ArchivingInSituDataShared.h"
#include "state/BallTriggerMoves.h"
#include "state/CameraControlShared.h"
#include "state/GameInputShared.h"
#include "state/GameManagerShared.h"
#include "tiles/BoardCells.h"
#include "tiles/Tile.h"
#include "track/ParticleManager.h"

namespace game {

namespace {
using BallState = shared::Ball::State;
using J = shared::Ball::JumpState;
using Cam = shared::CameraControl::CameraState;
using GM = shared::GameManager;

// Case labels need constant expressions, so this conversion has to stay constexpr for the switch
// in EatBean to compile.
constexpr int V(TileVal value) {
    return static_cast<int>(value);
}

// Falls back to one default object while the ball has no trigger moves, so callers can use the
// result without a null test. It is static because a reference to it is returned.
shared::BallTriggerMoves& Moves() {
    static shared::BallTriggerMoves none;
    return shared::Ball::triggerMoves ? *shared::Ball::triggerMoves : none;
}

// Both the player's sound setting and the game-wide switch must allow sound.
bool EffectsSoundOn() {
    return UserSettings::IsSoundOn() && !GM::DisableSounds;
}
}  // namespace

// The path is relative to the addition's transform. The result is empty when there is no addition
// or no such part, so callers must test it before use.
engine::Ref<engine::Transform> Tile::TriggerPart(std::string_view path) {
    auto part = m_AdditionTransform ? m_AdditionTransform->Find(path) : engine::Ref<engine::Transform>{};
    if (!part) SayTriggerPartMissing(std::string("part \"") + std::string(path) + "\"", ToString());
    return part;
}

// A missing part is reported by TriggerPart and a part without particles is reported here, so the
// message tells which of the two is absent.
void Tile::PlayTriggerEmitter(std::string_view path) {
    auto part = TriggerPart(path);
    if (!part) return;
    if (auto emitter = part->gameObject()->GetComponent<engine::ParticleSystem>())
        emitter->Play();
    else
        SayTriggerPartMissing(std::string("particles at \"") + std::string(path) + "\"", ToString());
}

void Tile::PlayTriggerClip(std::string_view path, std::string_view clip) {
    auto part = TriggerPart(path);
    if (!part) return;
    if (auto animation = part->gameObject()->GetComponent<engine::Animation>())
        animation->Play(clip);
    else
        SayTriggerPartMissing(std::string("animation at \"") + std::string(path) + "\"", ToString());
}

// Does nothing, and reports nothing, when the tile has no animation of its own.
void Tile::PlayOwnClip(std::string_view clip) {
    if (newAnimTrasFromAnimation) newAnimTrasFromAnimation->Play(clip);
}

// The frame switch is filled by DisplayAddition, so the flag alone does not prove that there are
// frames to step; both are tested.
void Tile::AdditionStep() {
    if (IsAdditionSwitchable && tileAdditionSwitch) tileAdditionSwitch->Next();
}

// Stores the entry column and the offset from entry to exit, where z is the column and y the row.
// An entry at column 1, row 10 with its exit at column 3, row 14 gives the offset (2, 4, 0).
void Tile::PipeMove(const Tile& exit, shared::Ball& ball) {
    ball.mChangeBallYPostion = 0;
    ball.mChangeBallXPostion = static_cast<float>(Index.z);
    Moves().SetTempBallPos(
        {static_cast<float>(exit.Index.z - Index.z), static_cast<float>(exit.Index.y - Index.y), 0});
    // Stays raised for the whole passage; the matching exit tile lowers it again in EatBean.
    GM::Game_Not_Death = true;
}

// Where isEat is set decides how often a case is tried. Set after the tests, it lets the tile wait
// and try again on a later frame; set before them, it gives the ball a single attempt. Keep that
// order when editing a case.
void Tile::EatBean() {
    auto ballRef = GM::theBall;
    if (!ballRef) return;
    shared::Ball& ball = *ballRef;
    auto& moves = Moves();
    // Position and the jumping flag are taken once at entry, so a state assigned inside a case
    // does not change what later tests of these two see.
    const auto pos = shared::Ball::Position;
    const bool jumping = ball.state == BallState::Jumping;
    // Columns are one unit wide: column 2 has its middle at x = 2.5.
    const float centre = static_cast<float>(Index.z) + 0.5f;
    // Records the ball's current row as its back row; the flight and jump cases use it along with
    // their state change.
    auto rowMark = [&] { ball.mBackTileRow = GM::BallRowNum(); };
    auto decelerationSound = [&] {
        if (EffectsSoundOn()) moves.PlayDecelerationSound();
    };
    auto accelerationSound = [&] {
        if (EffectsSoundOn()) moves.PlayAccelerateSound();
    };
    auto cameraMode = [](Cam mode) { shared::CameraControl::SwitchCameraState(mode); };

    switch (TypeVal) {
        // --- ball movement and jump tiles ---
        case V(TileVal::BeanLv25BrigdeUp):
            ball.state = BallState::BrideUp;
            isEat = true;
            break;
        case V(TileVal::BeanLv25BrigdeDown):
            ball.state = BallState::BrideDown;
            isEat = true;
            break;
        case V(TileVal::BeanLv48Fly):
            ball.state = BallState::StartFlyBall;
            rowMark();
            if (newAnimTrasFromAnimation)
                newAnimTrasFromAnimation->gameObject()->SetActive(false);
            else
                SayTriggerPartMissing("animation", ToString());
            isEat = true;
            break;
        case V(TileVal::BeanDouableJumpTile):
            // Waits for the ball to be in a jump; a rolling ball leaves the tile ready for a later
            // frame.
            if (!ball.IsJumping()) break;
            ball.state = BallState::SecondFloorJumping;
            rowMark();
            ParticleManager::Detonate(PrefabName::Particles_PickupBig);
            AdditionStep();
            isEat = true;
            break;
        case V(TileVal::Bean_768_Level63_Move_Right):
        case V(TileVal::Bean_769_Level63_Move_Left): {
            if (jumping) break;
            const bool right = TypeVal == V(TileVal::Bean_768_Level63_Move_Right);
            ball.state = right ? BallState::MoveRight : BallState::MoveLeft;
            moves.SetMoveMessage(right);
            isEat = true;
            break;
        }
        // Entry to the jump chain: it accepts the ball in whatever state it is, while tiles 02 to
        // 04 require the state left by the tile before.
        case V(TileVal::JumpTile_01):
            rowMark();
            ball.state = BallState::Jump_01;
            AdditionStep();
            isEat = true;
            break;
        case V(TileVal::JumpTile_02):
        case V(TileVal::JumpTile_03):
        case V(TileVal::JumpTile_04): {
            // JumpTile_03 gives step 1, so it requires Jump_02 and sets Jump_03. This arithmetic
            // needs the tile values JumpTile_02 to 04 and the states Jump_01 to 04 to stay
            // consecutive in their enums.
            const int step = TypeVal - V(TileVal::JumpTile_02);
            if (ball.state != static_cast<BallState>(static_cast<int>(BallState::Jump_01) + step)) break;
            rowMark();
            ball.state = static_cast<BallState>(static_cast<int>(BallState::Jump_02) + step);
            AdditionStep();
            isEat = true;
            break;
        }
        case V(TileVal::Enemy_941_Level79_HideBall):
            ball.m_Hidestate = shared::Ball::HideState::HideStart;
            moves.StartHide();
            AdditionStep();
            isEat = true;
            break;
        case V(TileVal::BeanJump10Tile):
            // A super jump under way is excluded as well as an ordinary one, so the tile cannot
            // start a second jump on top of it.
            if (jumping || ball.mJumpState == J::SuperJump) break;
            ball.mIsBackJumping = false;
            IsJump = IsSuperJump = true;
            // Tested here first so that a tile without an addition jumps without a missing-part
            // message.
            if (m_AdditionTransform) PlayTriggerEmitter("state01/chufa");
            moves.Jump(false, false);
            isEat = true;
            break;
        case V(TileVal::BeanBack6Tile):
            // Height runs towards negative z, with -0.5 as the ground in the pipe case below. A
            // ball more than about 0.1 above that ground is left alone until it comes down.
            if (pos.z < -0.6f) break;
            ball.inSuperJump = true;
            // The running jump is ended before the new state is written, so the BackJump values
            // are the last ones set.
            moves.EndJump();
            moves.SetBackTileNumber(0);
            ball.state = BallState::BackJump;
            ball.mJumpState = J::BackJump;
            PlayTriggerClip("state01/level_30_fantanban", "anim1");
            decelerationSound();
            isEat = true;
            break;
        case V(TileVal::BeanLv34Jump1Tile):
            // No effect on the ball: the tile is just marked as used once the ball is not jumping.
            if (!jumping) isEat = true;
            break;

        // --- basketball and simulation tiles ---
        case V(TileVal::BeanLv28BouncePlate):
            if (jumping) break;
            shared::CameraControl::ShakeCamera(0.25f, false);
            ball.mJumpState = J::ShootBasketball;
            isEat = true;
            break;
        case V(TileVal::BeanLv28BasketballStandsLeft):
        case V(TileVal::BeanLv28BasketballStandsRight):
        case V(TileVal::BeanLv28BasketballStandsCenter):
            // Column 2 scores for x from about 2.1 to 2.9. Further out, the miss effect plays and
            // the ball falls to its death.
            if (std::fabs(pos.x - centre) <= 0.4f) {
                moves.SetTempBallPos({0, 0, 0});
                shared::CameraControl::ShakeCamera(0.3f, false);
                ball.mChangeBallXPostion = centre;
                ball.state = BallState::ShootBall;
            } else {
                // The object is switched on before its particles are started, since particles do
                // not play on an inactive object.
                if (auto miss = TriggerPart("nani/part1/tx_Miss")) {
                    miss->gameObject()->SetActive(true);
                    PlayTriggerEmitter("nani/part1/tx_Miss");
                }
                GM::FallToDeath(false);
            }
            isEat = true;
            break;
        case V(TileVal::BeanLv28Net):
        case V(TileVal::BeanSimulationNet):
        case V(TileVal::BeanLv44_Hand):
            // A super jump rebounds as a back jump. A ball already in a back jump or a basketball
            // shot passes, and every other jump state is killed.
            if (ball.mJumpState == J::SuperJump) {
                moves.SetBackTileNumber(0);
                ball.state = BallState::BackJump;
                ball.mJumpState = J::BackJump;
            } else if (ball.mJumpState != J::BackJump && ball.mJumpState != J::ShootBasketball) {
                GM::KillBall(DangerType::TallTree, false);
            }
            isEat = true;
            break;
        case V(TileVal::EnemySimulationDie):
            GM::FallToDeath(false);
            isEat = true;
            break;
        case V(TileVal::BeanLv28Button): {
            // The theme decides which tile value is searched for and which clip name goes with it;
            // themes outside both groups use the wall.
            const int theme = LevelDesigner::CurrentWorldThemeNumber();
            if (theme == 50 || theme == 51)
                QueryBackTile(V(TileVal::EnemyLv32Door), "anim2");
            else if (theme == 78 || theme == 79 || theme == 80)
                QueryBackTile(V(TileVal::Enemy_718_Level57_tv2), "Take 001");
            else
                QueryBackTile(V(TileVal::EnemyLv28Wall2), "anim1");
            isEat = true;
            break;
        }
        case V(TileVal::SimulationAirKillBall):
            if (ball.IsJumping()) {
                auto left = BoardTile(Index.x, Index.y, Index.z - 1);
                const bool leftObstacle = left && (left->TypeVal == V(TileVal::EnemyLv42Circle) ||
                                                   left->TypeVal == V(TileVal::EnemyLv44Scoreboard));
                // The deadly half depends on the left neighbour. For column 2, a circle or
                // scoreboard on the left kills at x up to 2.5; any other neighbour, or none, kills
                // from 2.5 upwards. The middle itself is deadly in both cases.
                if (leftObstacle ? pos.x <= centre : pos.x >= centre)
                    GM::KillBall(DangerType::EnemyLv42Door, false);
            }
            // Set outside the jump test, so only the first frame on the tile counts: a ball that
            // rolls in and jumps later is not checked.
            isEat = true;
            break;
        case V(TileVal::BeanLv44_Net):
            if (!ball.IsJumping()) PlayTriggerEmitter("nani/lizi");
            isEat = true;
            break;
        case V(TileVal::SimulationGoal):
            // Waits until the ball is about 0.07 into a row: y = 12.05 gives 0.5 and waits, y =
            // 12.34 gives 3.4 and passes. A basketball shot is never killed here and leaves the
            // tile unused.
            if (std::fmod(pos.y * 10, 10.0f) >= 0.7f && ball.mJumpState != J::ShootBasketball) {
                GM::KillBall(DangerType::EnemyLv42Door, false);
                isEat = true;
            }
            break;
        case V(TileVal::BeanLv44ShootBall):
            ball.mBallSpeedcoefficient = 2.0f;
            accelerationSound();
            isEat = true;
            break;

        // --- speed and steering tiles ---
        case V(TileVal::BeanLv25Accelerate): {
            const int theme = LevelDesigner::CurrentWorldThemeNumber();
            // Themes 72 and 73 get the milder boost of 1.6 instead of 2.0.
            ball.mBallSpeedcoefficient = (theme == 72 || theme == 73) ? 1.6f : 2.0f;
            accelerationSound();
            isEat = true;
            break;
        }
        case V(TileVal::BeanLv25Deceleration):
        case V(TileVal::BeanLv30Cobweb):
        case V(TileVal::BeanSimulationDeceleration):
            ball.mBallSpeedcoefficient = 0.5f;
            decelerationSound();
            isEat = true;
            break;
        case V(TileVal::BeanLv32StartReverse):
        case V(TileVal::BeanLv32EndReverse): {
            const int row = GM::BallRowNum();
            // Steering is toggled, not set, so several such tiles in one row must count once. The
            // first stores its row number, and the others find it equal and skip the flip.
            if (ball.mRevserBallNumber != row) {
                shared::GameInput::m_IsReverse = !shared::GameInput::m_IsReverse;
                moves.ShowXunYunEffects(shared::GameInput::m_IsReverse);
            }
            ball.mRevserBallNumber = row;
            if (auto lizi = TriggerPart("state01/tx_chenkpoint_after/lizi")) {
                // Shifts the effect under the ball: a ball at x = 4 puts it at 1.5.
                lizi->SetLocalPosition({pos.x - 2.5f, 0, 0});
                PlayTriggerEmitter("state01/tx_chenkpoint_after/lizi");
            }
            // The archived state follows the tile's value rather than the toggled flag, and is
            // written even when the flip was skipped.
            if (TypeVal == V(TileVal::BeanLv32StartReverse))
                shared::ArchivingInSituData::AddState(shared::ArchivingInSituData::EBallState::reverse);
            else
                shared::ArchivingInSituData::RemoveState(shared::ArchivingInSituData::EBallState::reverse);
            isEat = true;
            break;
        }

        // --- slope tiles ---
        case V(TileVal::BackwardQueryLv26shangpoLeft):
        case V(TileVal::BackwardQueryLv26shangpoRight): {
            const bool leftSlope = TypeVal == V(TileVal::BackwardQueryLv26shangpoLeft);
            // The slope must be met from the air. A ball at z -0.5 or lower down is killed with
            // the danger type of that side.
            if (ball.transform()->localPosition().z < -0.5f) {
                ball.mTempTime = 0.05f;
                ball.mPauseBall = false;
                if (leftSlope) {
                    // Reads the previous state before the next line replaces it: the flag is true
                    // only for a ball arriving from the opposite slope. The right slope mirrors
                    // this.
                    ball.mShangPoRightScaleBall = ball.state == BallState::ShangPoRighting;
                    ball.state = BallState::ShangPoLeft;
                } else {
                    ball.mShangPoLeftScaleBall = ball.state == BallState::ShangPoLefting;
                    ball.state = BallState::ShangPoRight;
                }
                if (UserSettings::IsSoundOn()) moves.PlaySuccessiveJumperSound();
            } else {
                GM::KillBall(leftSlope ? DangerType::BackwardQueryLv26shangpoLeft
                                       : DangerType::BackwardQueryLv26shangpoRight,
                             false);
            }
            isEat = true;
            break;
        }

        // --- pipe and little-man tiles ---
        case V(TileVal::Bean_603_Level50_PipeIn):
        case V(TileVal::Bean_Lv55_PipeIn):
        case V(TileVal::Second_Bean_626_Level50_PipeIn): {
            // The ball must rest at exactly this height, -6.5 on the second floor or -0.5 below;
            // at any other height the tile keeps waiting.
            const float ground = TypeVal == V(TileVal::Second_Bean_626_Level50_PipeIn) ? -6.5f : -0.5f;
            if (pos.z != ground) break;
            // From here on the pipe is used up, even if the ball is jumping over the Lv55 kind or
            // no exit is found. In those cases the ball simply rolls on.
            isEat = true;
            if (TypeVal == V(TileVal::Bean_Lv55_PipeIn) && jumping) break;
            // A first-floor exit is preferred; the second-floor kind is searched for only when
            // there is none. The exit found then decides the ball's state by its own floor.
            auto exit = QueryBackTile(V(TileVal::Bean_604_Level50_PipeOut));
            if (!exit) exit = QueryBackTile(V(TileVal::Second_Bean_627_Level50_PipeOut));
            if (!exit) break;
            shared::GameInput::ChangeMouseXPos(true);
            ball.state = exit->IsSecondFloor ? BallState::ChangeSecondXPos : BallState::ChangeXPos;
            PipeMove(*exit, ball);
            break;
        }
        case V(TileVal::Bean_604_Level50_PipeOut):
        case V(TileVal::Second_Bean_627_Level50_PipeOut):
            // Acts only on a ball that is travelling through a pipe. One that rolls over the exit
            // in another state just marks the tile as used.
            if (ball.state == BallState::ChangeXPos || ball.state == BallState::ChangeSecondXPos) {
                if (IsSecondFloor) {
                    ball.state = BallState::SecondFloorRolling;
                    shared::CameraControl::SecondFloorPos.z = -6.0f;
                } else {
                    shared::CameraControl::SecondFloorPos.z = 0;
                    ball.state = BallState::Rolling;
                }
                // Without a manager or camera only the camera move is skipped; the floor, ball
                // state and input changes still apply.
                if (auto manager = GM::thisScript; manager && manager->m_mainCamera)
                    manager->m_mainCamera->transform()->SetLocalPosition(
                        shared::CameraControl::SecondFloorPos);
                IsJump = true;
                // Closes what the entry opened: mouse steering first, then the flag raised by
                // PipeMove.
                shared::GameInput::ChangeMouseXPos(false);
                GM::Game_Not_Death = false;
                PlayOwnClip("anim1");
                PlayTriggerEmitter("nani/part1/50_yantong1002/glow06");
            }
            isEat = true;
            break;
        case V(TileVal::Bean_Lv55_LittleMan_In): {
            // Set before the tests, so a jumping ball or a missing exit spends the tile without a
            // mode change.
            isEat = true;
            if (jumping) break;
            auto exit = QueryBackTile(V(TileVal::Bean_Lv55_LittleMan_Out));
            if (!exit) break;
            shared::GameInput::ChangeMouseXPos(true);
            ball.state = BallState::ChangToLittleManMode;
            PipeMove(*exit, ball);
            break;
        }
        case V(TileVal::Bean_Lv55_LittleMan_Out):
            // Reverses the input and death settings made at the entry, without testing the ball's
            // state.
            shared::GameInput::ChangeMouseXPos(false);
            GM::Game_Not_Death = false;
            break;

        // --- wall, spring and camera tiles ---
        case V(TileVal::Enemy_882_Level73_spring_L):
        case V(TileVal::Enemy_883_Level73_spring_R): {
            if (jumping) break;
            const bool left = TypeVal == V(TileVal::Enemy_882_Level73_spring_L);
            // The sides cross: the left spring sends the ball to the right wall, and the right
            // spring to the left one.
            ball.state = left ? BallState::MoveRightWall : BallState::MoveLeftWall;
            // Looks for the opposite spring further on; whether one exists selects the -1.0 or
            // -0.5 passed with this tile's column.
            const auto partner = QueryBackTile(left ? V(TileVal::Enemy_883_Level73_spring_R)
                                                    : V(TileVal::Enemy_882_Level73_spring_L));
            moves.SetMoveMessageByLR(static_cast<float>(Index.z), partner ? -1.0f : -0.5f, !left);
            isEat = true;
            moves.StartWallAnimator();
            PlayOwnClip("Take 001");
            ball.mBallSpeedcoefficient = 1.5f;
            moves.ShowSuperJumpPowerup();
            break;
        }
        case V(TileVal::Bean_933_Level77_MoveWallL):
        case V(TileVal::Bean_934_Level77_MoveWallR): {
            if (jumping) break;
            const bool right = TypeVal == V(TileVal::Bean_934_Level77_MoveWallR);
            // Here the sides do not cross, unlike at the springs: the R tile leads to the right
            // wall, and the camera mode follows the same side.
            ball.state = right ? BallState::MoveRightWallS : BallState::MoveLeftWallS;
            moves.SetMoveMessageByLRWall(right);
            isEat = true;
            moves.StartWallAnimator();
            PlayOwnClip("Take 001");
            // The camera timer is reset before the mode changes, as the incline cases do too.
            shared::CameraControl::ResetTime();
            cameraMode(right ? Cam::MoveWall_Start_Right : Cam::MoveWall_Start_Left);
            break;
        }
        case V(TileVal::Incline_Start):
            shared::CameraControl::ResetTime();
            cameraMode(Cam::Incline_Start_Right);
            isEat = true;
            break;
        case V(TileVal::Incline_Start_Left):
            shared::CameraControl::ResetTime();
            cameraMode(Cam::Incline_Start_Left);
            isEat = true;
            break;
        case V(TileVal::Incline_End):
            // Mouse-free movement is applied first, then the camera's timer and values are set,
            // and the mode switch comes last.
            shared::GameInput::MoveWithoutMouse();
            shared::CameraControl::ResetTime();
            shared::CameraControl::SetVal();
            cameraMode(Cam::Incline_End);
            isEat = true;
            break;
        case V(TileVal::Enemy_998_Level83):
            shared::CameraControl::ResetTime();
            cameraMode(Cam::Horizontally_Start);
            break;
        case V(TileVal::EnemyLv46door2):
            // The clone lasts until the merge tile in the next case destroys it; each of the two
            // switches the camera to its own mode.
            moves.ShowCloneBall();
            cameraMode(Cam::OpenDoubleBall);
            isEat = true;
            break;
        case V(TileVal::EnemyLv46door2MergeBall):
            moves.DestroyCloneBall();
            cameraMode(Cam::CloseDoubleBall);
            isEat = true;
            break;

        // --- role, colour, gift and power tiles ---
        case V(TileVal::Enemy_994_Level83):
        case V(TileVal::Enemy_995_Level83):
        case V(TileVal::Enemy_996_Level83):
            // A role is taken only by a ball that has none, so the tile stays unused while another
            // role is active.
            if (ball.Rolestate != shared::Ball::RoleState::Null) break;
            // Maps the three tiles to modes 1, 2 and 3, which requires their values to stay
            // consecutive: 995 gives 1 + 1 = 2.
            moves.SetRoleStateMode(1 + TypeVal - V(TileVal::Enemy_994_Level83));
            moves.SetRoleStateInfo();
            AdditionStep();
            isEat = true;
            break;
        case V(TileVal::Enemy_1071_Level89):
            if (ball.Rolestate != shared::Ball::RoleState::Null) break;
            AdditionStep();
            isEat = true;
            break;
        case V(TileVal::Color_Start):
            // The random number is cast straight to the enum, so StartColorRandom must return
            // values that ColorState defines.
            ball.mColorState = static_cast<shared::Ball::ColorState>(RandomTile::StartColorRandom());
            isEat = true;
            break;
        case V(TileVal::Enemy_897_Level75_RoleChange):
            // Raised before the sound and the swap itself, so it is already set when
            // ChangeBallForGame runs.
            shared::Ball::IsChangeBall = true;
            if (EffectsSoundOn()) PlayTriggerSound();
            moves.ChangeBallForGame(RandomTile::StartBallRandom());
            AdditionStep();
            isEat = true;
            break;
        case V(TileVal::EnemyBigBean):
            shared::Ball::breakEnable = true;
            moves.ShowCollapsingForce();
            ParticleManager::Detonate(PrefabName::Particles_PickupBig);
            AdditionStep();
            isEat = true;
            // Uses the source that Display looked up, and so is silent when none was found there.
            if (AudioPlayer) PlaySound();
            break;
        case V(TileVal::BeanLv34GiftBox):
            if (jumping) break;
            moves.SwitchToSnowman();
            // The box disappears by switching off its animated object; a tile without one still
            // turns the ball into a snowman.
            if (newAnimTrasFromAnimation) newAnimTrasFromAnimation->gameObject()->SetActive(false);
            if (EffectsSoundOn()) PlayTriggerSound();
            isEat = true;
            break;
        case V(TileVal::BeanLv34FatherChristmaShow):
            moves.ShowGift(true);
            isEat = true;
            break;
        case V(TileVal::BeanLv34FatherChristmaHide):
            moves.ShowGift(false);
            isEat = true;
            break;
        case V(TileVal::BeanLv40ShowButton):
            PlayTriggerEmitter("state01/tx_button");
            PlayTriggerClip("state01/level40_anniu", "anim1");
            // A static flag of the ball, which holds across tiles until the hide button clears it.
            shared::Ball::IsLv4OHiddenMode = true;
            isEat = true;
            break;
        case V(TileVal::BeanLv40HideButton):
            shared::Ball::IsLv4OHiddenMode = false;
            isEat = true;
            break;
        case V(TileVal::Enemy_980_Level81):
            PlayOwnClip("Take 002");
            isEat = true;
            break;
        // Values without a case have no effect and leave isEat as it was.
        default:
            break;
    }
}

// Looks up the "sound" part at each call instead of using AudioPlayer, so it does not depend on
// HasAudio. The sound settings are not tested here: callers must check EffectsSoundOn first.
void Tile::PlayTriggerSound() {
    auto part = TriggerPart("sound");
    if (!part) return;
    if (auto source = part->gameObject()->GetComponent<engine::AudioSource>()) source->Play();
}

}  // namespace game
