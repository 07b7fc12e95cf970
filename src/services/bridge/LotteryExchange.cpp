#include "services/bridge/LotteryExchange.h"

#include "engine/core/Clock.h"

namespace game {

void LotteryExchange::Open() {
    m_open = true;
    m_openedAtMs = engine::Clock::EpochMs();
}

bool LotteryExchange::IsOpen() {
    if (!m_open) return false;
    const int64_t elapsed = engine::Clock::EpochMs() - m_openedAtMs;
    // A clock set back counts as expired too: the exchange cannot be stretched.
    if (elapsed < 0 || elapsed >= kMaxOpenMilliseconds) m_open = false;
    return m_open;
}

}  // namespace game
