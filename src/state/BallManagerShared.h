#pragma once
// The shared half of the roles' data module (registered as
// "BallDataModule"): the role types, whose item id is the type + 99, and the
// role in use. The module itself, with the role table, trials and switching,
// belongs to the ball and roles and derives from this class once it exists.

namespace game::shared {

class BallManager {
public:
    enum class BallType {
        DefaultBall = 1,
        ShieldBall = 2,
        Basketball = 3,
        MummyBall = 4,
        EyeBall = 5,
        MechanicsBall = 6,
        SnowBall = 7,
        SoundBall = 8,
        FloatBall = 9,
        ClownBall = 10,
        FootBall = 11,
        WystraBall = 12,
        NanguaBall = 13,
        ChidouBall = 14,
    };
    static constexpr int kFirstBallType = 1;
    static constexpr int kLastBallType = 14;
    // The item id of a role in the inventory.
    static constexpr int ItemIdOf(BallType type) { return static_cast<int>(type) + 99; }
    // The roles that every player owns, which the role counts leave out.
    static constexpr bool IsBuiltInRole(BallType type) {
        return type == BallType::DefaultBall || type == BallType::ChidouBall;
    }

    static inline BallType m_currentBallType = BallType::DefaultBall;
};

}  // namespace game::shared
