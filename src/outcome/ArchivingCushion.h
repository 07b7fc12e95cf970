#pragma once
// The revive cushion: for a few seconds after a resumed run starts, hits
// kill nothing (and a fall in a resumed run neither), while the ball flashes
// through seven colours every fourth frame and breathes its invincible glow.
// The run makes one per game scene through the shared half's maker
// (state/ArchivingCushionShared.h), which InstallOutcome sets.

#include <array>

#include "engine/core/Vector.h"
#include "state/ArchivingCushionShared.h"

namespace game {

class ArchivingCushion : public shared::ArchivingCushion {
public:
    void OnStart(float duration) override;
    void Refresh() override;
    bool IsOpen() const override { return m_isOpen; }
    void OnUpdate() override;

    bool m_isOpen = false;
    float m_time = 0;
    float m_duration = 0;
    bool m_isRun = false;
    int m_colorIndex = 0;
    // Frames of every cushion so far: never reset.
    int m_interval = 0;
    static constexpr std::array<engine::Color, 7> m_colors{
        engine::Color::blue(),  engine::Color::yellow(), engine::Color::black(), engine::Color::gray(),
        engine::Color::green(), engine::Color::grey(),   engine::Color::red(),
    };
};

}  // namespace game
