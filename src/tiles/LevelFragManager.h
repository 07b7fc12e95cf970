#pragma once
// The level-fragment walls of one level: walls across the track at fixed
// fractions of the level's length (by the level's difficulty), taken from
// the LevelFragWall pool. The next wall's lines play as the ball nears it;
// passing it raises CC_PASS_LEVEL_FRAG_WALL, which the fragment reward
// counts. The run owns one manager per run and drives it only while the
// level catalogue shows the walls (LevelInformationDataModule::
// CanShowFragWall and showWall), which it never does: the walls are built
// but switched off.
//
// The placed walls are class-wide: one set exists at a time, whichever
// manager placed it.

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

namespace game {

class LevelFragManager {
public:
    struct WallData {
        // The wall's row position along the track.
        float pos = 0;
        bool isPass = false;
    };

    // The manager of a level: its difficulty from the level attribute
    // table (1 for a level the table lacks) and that difficulty's fractions.
    explicit LevelFragManager(int level);

    // Gives every placed wall back and places the walls of this level's
    // difficulty. A difficulty without fractions places none and says so.
    void CreateLevelFragWall();
    // The position is at the next wall and that wall is not passed yet.
    bool IsLevelWall(engine::Vector3 position) const;
    // Plays the next wall's lines as the ball nears it.
    void ReachBefore();
    // Passes the next wall: the event, its marker at the ball's column, its
    // sparks and sound. The index then moves on, stopping at the last wall.
    void Reach();
    // Hides the walls already passed (a run resumed from a checkpoint).
    void HidePassWall();
    // Gives every wall back to the pool and forgets them.
    void Destroy();

    // The wall fractions of a difficulty; none for a difficulty the table
    // does not have.
    static const std::vector<float>* ProgressOf(int difficulty);
    // The difficulty of a level: LevelDifficulty of the first attribute row
    // of that level, else 1.
    static int DifficultyOf(int level);

    std::vector<float> mProgress;
    int mProgressIndex = 0;
    int mLevel = 0;
    int mDifficult = 1;

    // Wall fractions by difficulty, filled at first use.
    static const std::map<int, std::vector<float>>& levelFragProgressData();
    static inline std::vector<engine::Ref<engine::GameObject>> wallGo;
    static inline std::vector<WallData> pos;
};

}  // namespace game
