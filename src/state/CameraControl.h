#pragma once
// The shared half of the run's follow camera: its state names, which the
// narrow-screen camera fix takes. The follow camera itself is
// game::CameraControl (run/CameraControl.h).

namespace game::shared {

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

}  // namespace game::shared
