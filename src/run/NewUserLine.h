#pragma once
// The guide line of the level-authoring tools, a component whose object is
// the marker. In record mode it writes the ball's path through a world to
// "line_<world>.txt"; otherwise it loads such a path (the text asset
// "BallLine/line_<world>") and moves the marker ahead of the ball along it.
// Nothing in the app drives it; the steps below hold once something does.
// Path text: one point per line, x, y and z each written "#0.000" and
// followed by a comma.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

namespace game {

class NewUserLine : public engine::Behaviour {
public:
    static constexpr const char* File_Name = "line_";
    // The ball's forward position from which the path is recorded.
    static constexpr float RecordFrom = 5;
    // How far ahead of the ball the marker keeps its point, and how near
    // it may come before it moves on.
    static constexpr float PointAhead = 3;
    static constexpr float MarkerAhead = 4;

    static inline engine::Ref<NewUserLine> sInstance;

    std::string LinePath;
    std::vector<engine::Vector3> mList;
    int mIndex = 0;
    bool IsRecordLine = false;
    bool IsEnable = true;
    int mCurrentWorldNumber = -1;
    std::string mAllPos;
    bool mIsWriteFile = false;

    void Start() override;
    // Guide mode: loads the world's path when it is another world's, and
    // places the marker at its first point.
    void initBallLine(int worldNumber);
    // Guide mode: one marker step.
    void Move(float process);
    // Record mode: one recording step.
    void MoveNextTile();
    // Replaces the points by the path of the world; a missing path is
    // logged and leaves none.
    void ReadAllBallPoint(int worldNumber);

    // The points of a path text; a line with fewer than three numbers is
    // skipped.
    static std::vector<engine::Vector3> ParsePath(std::string_view text);
    static std::string PathLine(engine::Vector3 point);
};

}  // namespace game
