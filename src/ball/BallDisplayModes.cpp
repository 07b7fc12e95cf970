// The display modes that last a number of rows (hide mode 15, shape mode 15,
// colour state 30, from the ball's y when they began), the two squash
// animations of the body and the role materials of the ball.

#include <cmath>

#include "ball/Ball.h"
#include "engine/core/Time.h"
#include "engine/media/Renderer.h"

namespace game {

namespace {
// The hide mode shrinks or grows the ball by this much of its size per second.
constexpr float HideRate = 2.0f;
constexpr float SquashFast = 16.0f;
constexpr float SquashSlow = 4.0f;

// Moves the node's scale towards v by at most rate x frame time; true on
// arrival.
bool ScaleTowards(const engine::Ref<engine::Transform>& node, engine::Vector3 v, float rate) {
    // A missing node counts as arrived, so the squash animations still step through their states
    // and finish.
    if (!node) return true;
    node->SetLocalScale(engine::Vector3::MoveTowards(node->localScale(), v, rate * engine::Time::delta()));
    return node->localScale() == v;
}

// AinmTime is the hidden share of the ball: 0 is full size, 0.25 gives a scale of 0.75, and 1
// shrinks it to nothing.
void SetHideScale(Ball& ball) {
    const float size = 1 - ball.AinmTime;
    ball.transform()->SetLocalScale(engine::Vector3(size, size, size));
}
}  // namespace

void Ball::SetHideInfo() {
    startHidePosY = TempHidePosY = Position.y;
}

void Ball::StartBallHide() {
    // At 2 per second the ball is gone after half a second, and the clamp holds it there. The way
    // back starts by distance, not time: hidden from y 40, it begins to grow at y 55.
    AinmTime = std::min(AinmTime + HideRate * engine::Time::delta(), 1.0f);
    SetHideScale(*this);
    if (Position.y >= startHidePosY + HideRows) m_Hidestate = HideState::HideEnd;
}

// Undoes the shrinking at the same rate. The state stays HideEnd, and the clamp at 0 then keeps
// the ball at full size on every further frame.
void Ball::EndBallHide() {
    AinmTime = std::max(AinmTime - HideRate * engine::Time::delta(), 0.0f);
    SetHideScale(*this);
}

void Ball::SetRoleStateInfo() {
    startRoleStatePosY = Position.y;
}

// A real colour also marks the row where it began and is copied to m_colorStateRecorded, which is
// how CheckColor tells a state started here from one written directly to the field.
void Ball::SetColorState(ColorState colorState) {
    mColorState = colorState;
    if (colorState == ColorState::Null) return;
    CurrColorStateY = Position.y;
    m_colorStateRecorded = colorState;
}

void Ball::CheckColor() {
    if (mColorState == ColorState::Null) return;
    // A colour the trigger wrote straight into the field starts here.
    if (m_colorStateRecorded != mColorState) SetColorState(mColorState);
    // Counts the distance from the starting row: a colour begun at y 100 ends at y 130. Both
    // fields are then cleared together, so the same colour can start afresh later.
    if (std::fabs(Position.y - CurrColorStateY) < ColorStateFinshY) return;
    mColorState = ColorState::Null;
    m_colorStateRecorded = ColorState::Null;
}

void Ball::UpdateDisplayModes() {
    if (m_Hidestate == HideState::HideStart)
        StartBallHide();
    else if (m_Hidestate == HideState::HideEnd)
        EndBallHide();
    if (Rolestate != RoleState::Null && Position.y >= startRoleStatePosY + RoleStateRows) {
        m_RoleChangeMode.ChangeRoleMode(false);
        Rolestate = RoleState::Null;
    }
}

// Takes one step per call: a frame at normal scale, a fast move to v_down, a slow one to v_up,
// then a slow return to normal. A state changes only once its target scale is reached, so the
// length depends on the distances between the scales.
void Ball::JumerAnimtorUpdate() {
    const engine::Vector3 one(1, 1, 1);
    switch (jumper_state) {
        case JumperAnimtorState::Null:
            if (GeoGroup) GeoGroup->SetLocalScale(one);
            jumper_state = JumperAnimtorState::DOWN;
            break;
        case JumperAnimtorState::DOWN:
        case JumperAnimtorState::DOWNEND:
            if (ScaleTowards(GeoGroup, v_down, SquashFast)) jumper_state = JumperAnimtorState::UP;
            break;
        case JumperAnimtorState::UP:
            if (ScaleTowards(GeoGroup, v_up, SquashSlow)) jumper_state = JumperAnimtorState::UPEND;
            break;
        case JumperAnimtorState::UPEND:
            if (ScaleTowards(GeoGroup, one, SquashSlow)) {
                // Null is also the starting state, so a further call would begin a new cycle; the
                // cleared flag marks this one as over.
                jumper_state = JumperAnimtorState::Null;
                isJumperAnimtorStart = false;
            }
            break;
    }
}

// Runs like JumerAnimtorUpdate but with its own state and flag. The states are named the other way
// round from their targets: Out moves to v_zoom, and Zoom moves to v_out. Both animations write
// GeoGroup's scale, so they would pull against each other if run in the same frame.
void Ball::ZoAnimtorUpdate() {
    const engine::Vector3 one(1, 1, 1);
    switch (zo_state) {
        case ZoomAndOutState::Null:
            if (GeoGroup) GeoGroup->SetLocalScale(one);
            zo_state = ZoomAndOutState::Out;
            break;
        case ZoomAndOutState::Out:
            if (ScaleTowards(GeoGroup, v_zoom, SquashFast)) zo_state = ZoomAndOutState::Zoom;
            break;
        case ZoomAndOutState::Zoom:
            if (ScaleTowards(GeoGroup, v_out, SquashSlow)) zo_state = ZoomAndOutState::End;
            break;
        case ZoomAndOutState::End:
            if (ScaleTowards(GeoGroup, one, SquashSlow)) {
                zo_state = ZoomAndOutState::Null;
                isWallAnimtorStart = false;
            }
            break;
    }
}

const std::vector<engine::Asset<engine::Material>>& Ball::GetBallMat() {
    // The list is filled once and then reused; while no renderer with a role shader has been
    // found, each call searches again.
    if (!_Ballmaterial.empty()) return _Ballmaterial;
    for (const auto& renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        if (!BallBase::UsesRoleShader(renderer)) continue;
        const auto material = renderer->material();
        material->SetFloat("_Alpha", 0);
        material->EnableKeyword("_ALPHAANIM_ON");
        material->SetFloat("_AinmSpeed", 4);
        _Ballmaterial.push_back(material);
    }
    return _Ballmaterial;
}

}  // namespace game
