#pragma once
// A desired width-to-height ratio against the screen's ratio when it was
// made. Nothing refreshes the values; each setter overwrites one alone.

namespace game {

class AspectRatio {
public:
    explicit AspectRatio(float desired);

    float desired() const { return m_desired; }
    void SetDesired(float value) { m_desired = value; }
    float current() const { return m_current; }
    void SetCurrent(float value) { m_current = value; }
    // desired / current
    float divider() const { return m_divider; }
    void SetDivider(float value) { m_divider = value; }
    // current / desired
    float multiplier() const { return m_multiplier; }
    void SetMultiplier(float value) { m_multiplier = value; }

private:
    float m_desired;
    float m_current;
    float m_divider;
    float m_multiplier;
};

}  // namespace game
