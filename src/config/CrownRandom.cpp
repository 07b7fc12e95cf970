/*
 * Fills, shuffles and hands out a ten-slot pool that decides what the crown positions of a run
 * hold. Initialize fills it once, RandomPool reshuffles it in place and rewinds the hand-out, and
 * GetCrownTypeOnCreate then deals the slots in order with their index, by which GetCrownType looks
 * them up again. Initialize must come first, as the shuffle only moves what is already in the
 * pool.
 */
#include "config/CrownRandom.h"

#include <random>
#include <string>
#include <utility>

#include "config/LocalModelManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/Singleton.h"

namespace game {

bool CrownRandom::getCrownRandomEanble() {
    // Calling an empty std::function throws, so an unset callback is answered as no random crowns.
    if (!answers.CurrentWorldNum) return false;
    const auto* row =
        Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetElementById(
            answers.CurrentWorldNum());
    return row && CrownRandomEnable && row->crowns_type == 2;
}

void CrownRandom::Initialize() {
    if (!getCrownRandomEanble() || !CrownRandomNeedInit) return;
    m_RandomPool = {};
    // A source already seeded through SeedRandom is kept, so its sequence stays repeatable.
    if (!m_Random) m_Random.emplace(static_cast<int>(std::random_device{}()));
    Reset();
    CrownRandomNeedInit = false;
}

void CrownRandom::Reset() {
    for (int32_t i = 0; i < m_PoolSize; ++i)
        m_RandomPool[static_cast<size_t>(i)] =
            i < 3 ? CrownType::CROWN : (i < 5 ? CrownType::BOX : CrownType::NOTHING);
}

void CrownRandom::RandomPool() {
    if (!getCrownRandomEanble()) return;
    m_CrownIndex = 0;
    random2(m_RandomPool, m_PoolSize);
    for (int32_t key = 0; key < 3; ++key) {
        const auto icon = answers.GetMoveIcon ? answers.GetMoveIcon(key) : engine::Ref<engine::GameObject>();
        if (!icon) continue;
        const auto transform = icon->transform();
        transform->SetLocalPosition({0.0f, 0.0f, 1.0f});
        transform->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        transform->SetLocalScale({10.0f, 10.0f, 1.0f});
        icon->SetActive(false);
    }
    AdjustPool();
}

// Fisher-Yates shuffle of the first length slots: i runs down and j is drawn from 0 to i, so a
// slot may also stay where it is.
void CrownRandom::random2(std::array<CrownType, m_PoolSize>& array, int32_t length) {
    if (length > m_PoolSize) length = m_PoolSize;
    for (int32_t i = length - 1; i >= 1; --i) {
        const int32_t j = Random().Range(0, i + 1);
        std::swap(array[static_cast<size_t>(i)], array[static_cast<size_t>(j)]);
    }
}

// Swaps one of the three crowns into slot 9, or into slot 8 when b is 0. With crowns in slots 1, 4
// and 6, a = 2 and b = 3, slots 4 and 9 trade contents; how many there are of each kind does not
// change.
void CrownRandom::AdjustPool() {
    // The order of these two draws is part of the pool's sequence.
    const int32_t a = Random().Range(1, 4);
    const int32_t b = Random().Range(0, 5);
    const size_t target = b == 0 ? 8 : 9;
    int32_t crowns = 0;
    for (auto& slot : m_RandomPool) {
        if (slot == CrownType::CROWN && ++crowns == a) {
            std::swap(slot, m_RandomPool[target]);
            break;
        }
    }
}

// Past the end the index stays at 10, which GetCrownType also answers with NOTHING.
CrownRandom::CrownType CrownRandom::GetCrownTypeOnCreate(int32_t& CrownIndex) {
    CrownIndex = m_CrownIndex;
    if (m_CrownIndex >= m_PoolSize) return CrownType::NOTHING;
    return m_RandomPool[static_cast<size_t>(m_CrownIndex++)];
}

CrownRandom::CrownType CrownRandom::GetCrownType(int32_t CrownIndex) const {
    if (CrownIndex < 0 || CrownIndex >= m_PoolSize) return CrownType::NOTHING;
    return m_RandomPool[static_cast<size_t>(CrownIndex)];
}

CrownRandom::RewardType CrownRandom::GetRewardType() {
    return Random().Range(0, 5) == 0 ? RewardType::SHIELD : RewardType::BALL;
}

void CrownRandom::LogE() const {
    std::string line;
    for (CrownType slot : m_RandomPool) line += std::to_string(static_cast<int32_t>(slot)) + "-";
    engine::Log::Error(line);
}

engine::Rng& CrownRandom::Random() {
    if (!m_Random) m_Random.emplace(static_cast<int>(std::random_device{}()));
    return *m_Random;
}

}  // namespace game
