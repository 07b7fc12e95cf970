/*
 * Runs a timed cushion: OnStart arms it, OnUpdate adds up frame time until the duration is reached
 * and drives the flash and glow, and Refresh closes it afterwards.
 */
#include "outcome/ArchivingCushion.h"

#include "engine/core/Time.h"
#include "outcome/BallFlash.h"
#include "run/GameManager.h"

namespace game {

namespace {

bool RunWasResumed() {
    return GameManager::archivingType == EArchivingType::InSitu ||
           GameManager::archivingType == EArchivingType::ArchivingPoint;
}

}  // namespace

void ArchivingCushion::OnStart(float duration) {
    m_duration = duration;
    m_isRun = true;
    m_isOpen = true;
    m_time = 0;
}

void ArchivingCushion::Refresh() {
    m_time = 0;
    m_isOpen = false;
    m_isRun = false;
}

void ArchivingCushion::OnUpdate() {
    if (!m_isRun) return;
    if (m_interval % 4 == 0) {
        BallFlash::Show(m_colorIndex, m_colors[static_cast<size_t>(m_colorIndex)]);
        // Index 6 is the last of the seven colours, so the step after it wraps to 0 and the array
        // read above stays in range.
        m_colorIndex = m_colorIndex >= 6 ? 0 : m_colorIndex + 1;
    }
    ++m_interval;
    m_time += engine::Time::delta();
    const auto ball = GameManager::TheBall();
    if (RunWasResumed() && ball) ball->ShowInvincibleBreathe(m_time);
    if (m_time < m_duration) return;
    if (RunWasResumed() && ball) ball->ShowInvincibleEffect(false);
    BallFlash::Restore();
    Refresh();
}

}  // namespace game
