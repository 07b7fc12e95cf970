#pragma once
// The two shape modes of the ball. In the shape mode (RoleChangeMode, world
// themes 105 and 106) trigger tiles swap the ball's body for a square, a
// triangle or a pentagon for 15 rows; in the snowman mode (SnowMode, themes
// 52 and 53) a trigger tile swaps it for a snowman that absorbs one deadly
// hit. The substitute bodies hang under the role's heading node, so they turn
// with the direction of travel but do not spin; the role's body node is
// hidden while they show. The ball owns one of each, resets them at every
// set-up and calls them from its frame and its jumps. Outside their themes
// there is no substitute object: the modes still switch their state, but no
// body is swapped and no effect plays.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/media/Animation.h"
#include "state/BallShared.h"

namespace game {

class BallBase;

class RoleChangeMode {
public:
    static constexpr std::string_view Role_MAN_PATH = "Prefab/Balls/RoleMan";

    // The ball's role at set-up, the shape object and the shape body shown
    // last; the three bodies.
    engine::Ref<BallBase> m_ballBase;
    engine::Ref<engine::GameObject> m_ChangeModeObj, m_ChildBall;
    engine::Ref<engine::GameObject> obj01, obj02, obj03;

    // Takes the ball's role; in themes 105 and 106 loads the shape object.
    void init(shared::Ball& ball);
    // The shape object under the role's heading node with its three bodies
    // hidden; none without the template or the heading node.
    engine::Ref<engine::GameObject> LoadResource();
    // The ball takes the shape, and its body shows.
    void SetRoleStateMode(shared::Ball::RoleState state);
    // Shows (true) or hides (false) the body of the ball's shape (with none,
    // the last one) and does the opposite to the role's body node.
    void ChangeRoleMode(bool isChange);
    // The change effect "Tx_BallChange" of the shape object.
    void RoleChangeAnimation(shared::Ball::RoleState roleMode);
    // Makes the body of that shape the current one.
    void LoadChildResource(shared::Ball::RoleState state);
    // The ball back to no shape; the shape object dropped.
    void Destory();

private:
    engine::Ref<shared::Ball> m_ball;
    engine::Ref<engine::GameObject> BodyOf(shared::Ball::RoleState state) const;
};

class SnowMode {
public:
    enum class ChangeMode { DefultMode = 0, SnowManMode = 1 };
    static constexpr std::string_view SNOW_MAN_PATH = "Prefab/Balls/SnowMan";
    // How long the snowman's shield absorbs hits once one knocked it off.
    static constexpr float SnowManShieldDuration = 0.7f;

    engine::Ref<BallBase> m_ballBase;
    engine::Ref<engine::GameObject> m_ChangeModeObj, m_ChildBall;
    // The mode now; the run's death handling and the roles read it.
    ChangeMode m_ChangeMode = ChangeMode::DefultMode;
    engine::Ref<engine::Animation> m_SnowManAnim;
    // The snowman clip now playing: 1 "anim1" (loop), 2 "anim2", 3 "anim3".
    int m_AnimationNumber = 0;
    // The snowman object of this set-up was hidden at the world's end.
    bool mIsEnd = false;

    // Takes the ball's role; in themes 52 and 53 loads the snowman.
    void init(shared::Ball& ball);
    // The snowman object under the role's heading node with its body hidden,
    // for SnowManMode; none otherwise or without the template.
    engine::Ref<engine::GameObject> LoadResource(ChangeMode changeMode);
    // Enters the snowman mode with a fresh shield item "PropSnowManShield".
    void GetSnowMode();
    // A deadly hit knocks the snowman off: the phone vibrates and the ball
    // rolls on in its own body.
    void HitBall();
    void ChangeSnowMode(bool isSnowMode);
    void PlayChangeAnimation(ChangeMode changeMode);
    // A jump of that kind starts: the snowman's jump clips.
    void jump(shared::Ball::JumpState jumpState);
    // One frame with the ball's state: the snowman goes at the world's end
    // and walks again when the ball rolls.
    void Update(shared::Ball::State state);
    // Back to the plain mode; the snowman object dropped.
    void Destory();

private:
    engine::Ref<shared::Ball> m_ball;
};

}  // namespace game
