#pragma once
// The crown pool of worlds whose level-table row places crowns at random: ten
// slots holding three crowns, two gift boxes and five nothings, reshuffled
// for every run and restart, handed out slot by slot as crown slots are
// built. It draws from its own source, never the run's seeded one.
//
// The run manager keeps the one pool of the process and tells it the world
// being played (CurrentWorldNum); the run HUD lends it its three move icons
// (GetMoveIcon), which a reshuffle puts back in place.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

class CrownRandom {
public:
    enum class CrownType : int32_t { NOTHING = 0, BOX = 1, CROWN = 2 };
    enum class RewardType : int32_t { BALL = 0, SHIELD = 1 };

    static constexpr int32_t m_PoolSize = 10;
    // The master switch of random crowns.
    static inline bool CrownRandomEnable = true;

    // Set all at once by InstallRun() (run/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // The selected world number; no world (and so no random crowns) until set.
        std::function<int32_t()> CurrentWorldNum;
        // The run HUD's move icon under a key (0, 1, 2); none when there is none.
        std::function<engine::Ref<engine::GameObject>(int32_t)> GetMoveIcon;
    };
    static inline Answers answers;

    // Whether the current world's level-table row asks for random crowns.
    static bool getCrownRandomEanble();

    // Makes the pool once per process, for the first world with random crowns.
    void Initialize();
    // A new run: the pool reshuffled with a crown in slot 8 or 9, the hand-out
    // restarted and the move icons put back.
    void RandomPool();
    // The next slot while a segment is built; NOTHING from the eleventh on.
    CrownType GetCrownTypeOnCreate(int32_t& CrownIndex);
    // What a slot holds when its tile is picked up; NOTHING past the pool.
    CrownType GetCrownType(int32_t CrownIndex) const;
    // What a gift box gives: SHIELD one time in five.
    RewardType GetRewardType();

    void Reset();
    void random2(std::array<CrownType, m_PoolSize>& array, int32_t length);
    void AdjustPool();
    // The pool as one line of numbers, each followed by "-", to the error log.
    void LogE() const;

    bool CrownRandomNeedInit = true;
    const std::array<CrownType, m_PoolSize>& Pool() const { return m_RandomPool; }
    // The pool's source, seeded from the system's entropy when the pool is
    // made; tests and replays may seed it.
    void SeedRandom(int seed) { m_Random.emplace(seed); }

private:
    engine::Rng& Random();

    int32_t m_CrownIndex = 0;
    std::array<CrownType, m_PoolSize> m_RandomPool{};
    std::optional<engine::Rng> m_Random;
};

}  // namespace game
