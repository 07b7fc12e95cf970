#pragma once
// The follow camera of a run. Only its state names are here so far.

namespace game {

class CameraControl {
public:
    enum class CameraState {
        Normal = 0,
        OpenDoubleBall = 1,
        CloseDoubleBall = 2,
        Incline_Start_Right = 3,
        Incline_Start_Left = 4,
        Incline_End = 5,
        MoveWall_Start_Right = 6,
        MoveWall_Start_Left = 7,
        MoveWall_End = 8,
        Horizontally_Start = 9,
        Horizontally_End = 10,
    };
};

}  // namespace game
