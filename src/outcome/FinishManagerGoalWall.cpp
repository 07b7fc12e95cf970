// The goal walls across the track: taken from the finish-line pool, they come
// into view over the last ten rows before them and shatter block by block as
// the ball rolls through.

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/Debuger.h"
#include "numeric/MathUtilsPercent.h"
#include "outcome/FinishManager.h"
#include "run/GameManager.h"
#include "scene_helpers/FloatAnim.h"
#include "tiles/TileTypes.h"
#include "track/BufferManager.h"

namespace game {

namespace {

const PrefabID finishLinePrefabID{PrefabType::General, PrefabName::FinishLine};

// The ease-in the tiles rise by.
float EaseIn(float value) {
    return FloatAnim::Smooth(value, true, false, 1);
}

// With no ball the answer is false, so the tiles turn as they do for a rolling ball.
bool BallIsJumping() {
    const auto ball = GameManager::TheBall();
    return ball && ball->IsJumping();
}

}  // namespace

// ---- WallTile ----

FinishManager::WallTile::WallTile(engine::Ref<engine::Transform> tileTransform, int tileNumber,
                                  bool isHighscore)
    : transform(tileTransform), block(tileTransform) {
    // The shatter moves the pooled transform itself, so its pose is taken here, before the first
    // move, for Reset to put back.
    startPosition = transform->localPosition();
    startRotation = transform->localRotation();
    firstFrame = isHighscore ? 2 : 0;
    fullAnim = !isHighscore;
    // The tile's place across the wall as a fraction: local x -0.5 gives 0, and goalWidth further
    // to the negative side gives 1.
    xPercent = (startPosition.x + 0.5f) / -goalWidth;
    // The tiles come in pairs: the first of each pair is on the top row.
    onTopRow = tileNumber % 2 == 0;
    block.Show(firstFrame + 1);
}

void FinishManager::WallTile::SetHitPoint(float hitPointX, bool ballIsJumping) {
    // The signed distance from the hit, in wall widths. For a ball on the centre line hitPointX is
    // 0 and the second term is -0.5, so a tile with xPercent 0.5 gets 0 and one with 0.8 gets 0.3.
    proximity = xPercent + (hitPointX + goalWidth / 2) / -goalWidth;
    proximityAbs = std::abs(proximity);
    animDirection = ballIsJumping ? -1.0f : 1.0f;
    riseSpeedMax = -0.1f;
    moveVector = engine::Vector3(0.1f * proximity, 1.0f, 0.0f);
    // Tiles further from the hit wait longer; the top row's eased distance counts 0.1 less, so it
    // lifts before a lower tile equally far away.
    riseDelay = (EaseIn(proximityAbs) - (onTopRow ? 0.1f : 0.0f)) * shatterRiseDelayMax;
    risingUp = false;
    risingUpFast = false;
    block.Show(firstFrame);
}

void FinishManager::WallTile::UpdateShatter(float deltaTime, float shatterTimer, float shatterPercent) {
    if (!transform) return;
    if (fullAnim) {
        auto position = transform->localPosition() + moveVector * (shatterForce * deltaTime);
        if (shatterTimer > riseDelay) risingUp = true;
        if (risingUp) {
            float rise = 1.0f;
            if (!risingUpFast) {
                // p runs from 0 to 1 over shatterRiseSmoothTime. Once it passes 1, risingUpFast
                // latches and later updates use the full rise without easing.
                const float p = (shatterTimer - riseDelay) / shatterRiseSmoothTime;
                if (p > 1.0f) {
                    risingUpFast = true;
                } else {
                    rise = EaseIn(p);
                }
            }
            position.z += rise * riseSpeedMax;
        }
        transform->SetLocalPosition(position);
        return;
    }
    // The turn spreads outwards from the hit: a tile with proximityAbs 0.2 spins while
    // shatterPercent goes from 0.2 to 0.7, and hops from 0.2 to 0.45.
    const float spin = MathUtils::ToPercent01(shatterPercent, proximityAbs, proximityAbs + 0.5f);
    auto euler = transform->localEulerAngles();
    euler.x = spin * 360.0f * animDirection;
    transform->SetLocalEulerAngles(euler);
    const float hop = MathUtils::ToPercent01(shatterPercent, proximityAbs, proximityAbs + 0.25f);
    auto position = transform->localPosition();
    // Built from startPosition rather than the current y, so the hops of successive updates don't
    // add up.
    position.y = startPosition.y + 0.125f * FloatAnim::Wave(hop, 0.0f, 1.0f);
    transform->SetLocalPosition(position);
}

void FinishManager::WallTile::Reset() {
    if (!transform) return;
    transform->SetLocalPosition(startPosition);
    transform->SetLocalRotation(startRotation);
}

// ---- GoalWall ----

FinishManager::GoalWall::GoalWall(bool isHighscore) : IsHighscore(isHighscore) {
    shatterTimeMax = isHighscore ? shatterTimeHighscoreMax : shatterTimeFinishMax;
    Reset();
}

// Returns nothing to the pool: a wall on show has to go through Clear first, because Clear skips
// its work once IsShown is false.
void FinishManager::GoalWall::Reset() {
    state = State::Offscreen;
    IsShown = false;
    // Measured from one row ahead of the ball: with the goal at 200 and the ball at y 3 it is 196.
    if (IsFinish()) StartingDistance = GoalAsFloat - (GameManager::BallPosition().y + 1.0f);
}

void FinishManager::GoalWall::ShowAt(int tileDistance) {
    if (IsShown) {
        Debuger::LogWarning("FGGW: WARNING: Asked to show " + std::string(Kind()) + " goal twice, once at " +
                            std::to_string(Distance) + " and again at " + std::to_string(tileDistance));
        // Returns the earlier wall to the pool before the pointer to it is overwritten below.
        Clear();
    }
    // Asked for row 40, a highscore wall takes row 42 and a finish wall row 40.
    Distance = IsHighscore ? tileDistance + 2 : tileDistance;
    DistanceAsFloat = static_cast<float>(Distance);
    wall = BufferManager::GetGeo(PrefabType::General, PrefabName::FinishLine);
    wallTiles.clear();
    if (wall) {
        if (const auto anim = wall->Find("anim")) {
            int tileNumber = 0;
            for (int i = 0; i < anim->childCount(); ++i) {
                const auto child = anim->GetChild(i);
                if (!child || !StartsWith(child->gameObject()->name, wallTileName)) continue;
                wallTiles.emplace_back(child, tileNumber++, IsHighscore);
            }
        }
        wall->SetPosition(engine::Vector3(WorldCenter, DistanceAsFloat - 0.5f, -0.5f));
        wall->gameObject()->SetActive(true);
    } else {
        Debuger::LogError("FGGW: no " + std::string(Kind()) + " goal wall in the finish-line pool");
    }
    // Set even when the pool gave no wall, so the states still advance and a finish still ends the
    // run, just without tiles to move.
    IsShown = true;
    state = State::Waiting;
}

void FinishManager::GoalWall::Update() {
    float distance = -1.0f;
    if (IsShown) {
        distance = BallDistanceTo(DistanceAsFloat);
        if (IsFinish()) CalculateWorldProgress(distance);
    } else if (IsFinish()) {
        distance = BallDistanceTo(GoalAsFloat);
        CalculateWorldProgress(distance);
    }
    if (!IsShown) return;
    // The wall moves on by at most one state per update, so even a ball already at the wall passes
    // through Visible and Ready before the shatter starts.
    switch (state) {
        case State::Waiting:
            if (distance <= static_cast<float>(highlightRangeMax)) state = State::Visible;
            break;
        case State::Visible:
            if ((distance - highlightRangeMin) / (highlightRangeMax - highlightRangeMin) <= 0.0f)
                state = State::Ready;
            break;
        case State::Ready:
            // A dead ball leaves the wall in Ready, so a finish can't be saved after a death.
            if (distance <= 0.0f && !ballDead) StartShattering();
            break;
        case State::Shattering:
            UpdateShattering();
            break;
        case State::Offscreen:
            break;
    }
}

void FinishManager::GoalWall::StartShattering() {
    state = State::Shattering;
    shatterTimer = 0;
    const float hitPointX = GameManager::BallPosition().x - WorldCenter;
    const bool jumping = BallIsJumping();
    for (auto& tile : wallTiles) tile.SetHitPoint(hitPointX, jumping);
    if (IsHighscore) {
        // A highscore wall just scores and the run goes on; saving and ending the world below
        // belong to the finish wall.
        GameManager::ApplyScoreFor(TileTypes::PickupType::Big, 0);
        return;
    }
    Debuger::Log("游戏结束 " + std::to_string(static_cast<int>(GameManager::m_GameMode)) + " " +
                 std::to_string(GameManager::WorldSmallNum));
    SaveAtFinish();
    GameManager::StartEndingWorld();
}

void FinishManager::GoalWall::UpdateShattering() {
    const float deltaTime = engine::Time::smoothDelta();
    shatterTimer += deltaTime;
    const bool done = shatterTimer >= shatterTimeMax;
    // The last update passes exactly 1, however far the timer overshot, and then the wall is
    // cleared.
    const float percent = done ? 1.0f : shatterTimer / shatterTimeMax;
    for (auto& tile : wallTiles) tile.UpdateShatter(deltaTime, shatterTimer, percent);
    if (done) Clear();
}

// The tiles get their start pose back before the wall returns to the pool, because the next
// WallTile built on them reads the current pose as its start. A second call only sets the state
// again.
void FinishManager::GoalWall::Clear() {
    if (IsShown) {
        for (auto& tile : wallTiles) tile.Reset();
        if (wall) BufferManager::GiveGeo(wall, finishLinePrefabID);
        wall = {};
        wallTiles.clear();
        IsShown = false;
    }
    state = State::Offscreen;
}

}  // namespace game
