// The gift figure of world themes 52 and 53: it flies in from 20 rows ahead,
// stays 4 rows ahead of the ball swaying one column every 3 rows and tilting
// towards where it goes, and flies off ahead when sent away.

#include <cmath>

#include "ball/Ball.h"
#include "engine/core/Time.h"
#include "level/LevelDesigner.h"
#include "track/BufferManager.h"

namespace game {

namespace {
// Along the track the drawn position is built from the ball's own row plus an offset between this
// value and GiftArrivalRows. Sideways it follows a target column of its own.
constexpr float GiftAhead = 4.0f;
constexpr float GiftArrivalRows = 20.0f;
constexpr float GiftStep = 0.2f;
constexpr float GiftSpeed = 8.0f;
constexpr int GiftSwayRows = 3;
constexpr float GiftSwayRight = 4.5f;
constexpr float GiftSwayLeft = 0.5f;
constexpr float GiftTilt = 50.0f;
constexpr float BallGiftTrackWidth = 5.0f;
const engine::Vector3 GiftParked(1000, 0, 0);

bool HasGift(int theme) {
    return theme == 52 || theme == 53;
}
}  // namespace

void Ball::initGift() {
    if (HasGift(LevelDesigner::CurrentWorldThemeNumber())) {
        if (const auto figure = BufferManager::GetGeo(PrefabType::General, PrefabName::GIFT_08)) {
            m_08Gift = figure->gameObject();
            figure->SetPosition(engine::Vector3());
            mGiftX = engine::Vector3();
            const auto clips = figure->Find("Offset/level_33_shengdanlaoren002");
            m_GiftAnimation = clips ? clips->gameObject()->GetComponent<engine::Animation>()
                                    : engine::Ref<engine::Animation>();
        }
    }
    // With -1 the first sway step waits until RowNum exceeds 2, because updateGift adds
    // GiftSwayRows before comparing.
    mGiftTileNum = -1;
    mCanShowGift = false;
    if (!m_08Gift) return;
    m_08Gift->SetActive(false);
    m_08Gift->transform()->SetPosition(GiftParked);
}

void Ball::ShowGift(bool isShow) {
    mCanShowGift = true;
    // Sending the figure away needs updates too, so mCanShowGift is set in both cases. The counter
    // restarts at 0, which makes the departure begin from the place 4 rows ahead.
    mIsGetOutGift = !isShow;
    mGiftTemp = 0;
    if (!isShow) return;
    m_GiftPos = engine::Vector3(0, Position.y, Position.z);
    mIsGiftRever = false;
    if (m_08Gift) m_08Gift->SetActive(true);
    if (m_GiftAnimation) {
        if (engine::AnimationState* clip = (*m_GiftAnimation)["anim1"])
            clip->wrapMode = engine::WrapMode::Loop;
        m_GiftAnimation->Play("anim1");
    }
}

void Ball::updateGift(engine::Vector3 ballVelocity) {
    if (!mCanShowGift) return;
    const engine::Vector3 p = ballVelocity;
    // A dying ball lets the figure go after this frame.
    if (state == State::Exploding || state == State::Falling) mCanShowGift = false;
    // The test is strict: after a step at row 3 the next one comes at row 7 at the earliest.
    if (mGiftTileNum + GiftSwayRows < RowNum()) {
        // Starting from 0 the target column climbs 1, 2, 3, 4, 5, turns at 5 because that passes
        // 4.5, and turns again at 0.
        mGiftX = engine::Vector3(mGiftX.x + (mIsGiftRever ? -1.0f : 1.0f), p.y + GiftAhead, p.z);
        if (mGiftX.x >= GiftSwayRight) mIsGiftRever = true;
        if (mGiftX.x <= GiftSwayLeft) mIsGiftRever = false;
        mGiftTileNum = RowNum();
    }
    // MoveTowards stops exactly on its target, so the x comparison below can use plain inequality.
    m_GiftPos = engine::Vector3::MoveTowards(m_GiftPos, mGiftX, GiftSpeed * engine::Time::delta());
    // This advances per call, not by elapsed time: the 16 rows between 20 and 4 take about 80
    // calls in either direction.
    mGiftTemp += GiftStep;

    float drawnY;
    if (mIsGetOutGift) {
        drawnY = p.y + GiftAhead + mGiftTemp;
        if (mGiftTemp + GiftAhead > GiftArrivalRows) {
            if (m_08Gift) m_08Gift->SetActive(false);
            mCanShowGift = false;
        }
    } else {
        drawnY =
            GiftArrivalRows - mGiftTemp <= GiftAhead ? p.y + GiftAhead : p.y + GiftArrivalRows - mGiftTemp;
    }
    m_GiftVector3 = engine::Vector3(m_GiftPos.x, drawnY, GroundHeight);
    if (!m_08Gift) return;
    const auto figure = m_08Gift->transform();
    if (m_GiftPos.x != mGiftX.x) {
        // The angle grows with the distance from column 0: at x 2.5 on the way to 3 it is 2.5 / 5
        // * -50 = -25 degrees.
        const float tilt = m_GiftPos.x < mGiftX.x ? -GiftTilt : GiftTilt;
        m_GiftAngelVector3 = engine::Vector3(0, 0, m_GiftPos.x / BallGiftTrackWidth * tilt);
        figure->SetEulerAngles(m_GiftAngelVector3);
    }
    figure->SetPosition(m_GiftVector3);
}

}  // namespace game
