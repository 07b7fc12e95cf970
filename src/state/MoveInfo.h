#pragma once
// The payload of event 1 (CC_REFRESH_LOGINKEY): where the menu's world strip
// moves. Raised by the menu, the run's jumps to the menu and the bridge's
// level jump; read by the strip.

namespace game {

class MoveInfo {
public:
    int m_key = 0;            // the strip key to move to
    bool m_isSmooth = true;   // a tweened move, or a jump
    float m_duration = 0.3f;  // seconds
    bool m_isEsc = false;     // the back key's return to the home page

    MoveInfo() = default;
    explicit MoveInfo(int key, bool isSmooth = true, float duration = 0.3f, bool isEsc = false)
        : m_key(key), m_isSmooth(isSmooth), m_duration(duration), m_isEsc(isEsc) {}
    bool operator==(const MoveInfo&) const = default;
};

}  // namespace game
