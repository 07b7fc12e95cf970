#pragma once
// The shared half of the record of a run saved for a resume in place: what
// the run, the tiles and the obstacle animation read and write of it. The
// in-place revive itself belongs to the run's outcome
// (outcome/ArchivingInSituData.h).

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "state/ArchivingData.h"

namespace game::shared {

class ArchivingInSituData : public ArchivingData {
public:
    // The ball's kept states that a resume in place replays.
    enum class EBallState : int32_t { None = 0, reverse = 1 };
    // The floor the ball rolled on: One for Rolling or Jumping, Two for any
    // other state (the second floor).
    enum class EFloor : int32_t { One = 0, Two = 1 };

    // Rows of the animation grid, from the row below the ball's tile up.
    static constexpr int saveRowNum = 7;
    static constexpr int tilesPerRow = 5;
    // The tile value of the bean that starts reversed steering.
    static constexpr int BeanLv32StartReverse = 386;

    // On the one animation pass after a run resumes in place, clip routines
    // restart their clip only for rows at least this many rows ahead of the
    // ball; nearer rows keep the clip time that was restored.
    static inline int32_t restoreAnimDistance = 6;
    // The kept states, emptied at every build of a level and at every
    // checkpoint resume.
    static inline std::vector<EBallState> stateList;

    // Keeps a state once; drops it when kept.
    static void AddState(EBallState state) {
        if (std::find(stateList.begin(), stateList.end(), state) == stateList.end())
            stateList.push_back(state);
    }
    static void RemoveState(EBallState state) {
        const auto found = std::find(stateList.begin(), stateList.end(), state);
        if (found != stateList.end()) stateList.erase(found);
    }
    // The state a tile value stands for: reverse for the start-reverse bean.
    static EBallState GetBallState(int tileValue) {
        return tileValue == BeanLv32StartReverse ? EBallState::reverse : EBallState::None;
    }
    static void AddState(int tileValue) {
        if (tileValue == BeanLv32StartReverse) AddState(EBallState::reverse);
    }
    static void RemoveState(int tileValue) {
        if (tileValue == BeanLv32StartReverse) RemoveState(EBallState::reverse);
    }

    // Set all at once by InstallOutcome() (outcome/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // Re-applies the kept states after a resume in place, all but except
        // (the one the tile under the ball starts itself). The outcome answers
        // through this handler once it is installed; without it no state is
        // replayed.
        std::function<void(EBallState except)> EatBeanHandler;
    };
    static inline Answers answers;
    static void EatBean(EBallState except) {
        if (answers.EatBeanHandler) answers.EatBeanHandler(except);
    }

    // The running animation time of the tiles around the ball, by row from
    // the row below its tile and by tile; 0 without an animation.
    std::array<std::array<float, tilesPerRow>, saveRowNum> m_animationTime{};
    EFloor m_floor = EFloor::One;
};

}  // namespace game::shared
