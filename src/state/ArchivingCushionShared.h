#pragma once
// The shared half of the revive cushion: the short protection window after a
// revive, in which hits are ignored. The cushion itself (its timer, the
// ball's flashes and breathing) is the run outcome's, which derives from
// this class and makes its cushion through CreateHandler once it is
// installed; without it no window ever opens.

#include <functional>
#include <memory>

namespace game::shared {

class ArchivingCushion {
public:
    virtual ~ArchivingCushion() = default;

    static inline std::function<std::unique_ptr<ArchivingCushion>()> CreateHandler;
    static std::unique_ptr<ArchivingCushion> Create() {
        if (CreateHandler) return CreateHandler();
        return std::make_unique<ArchivingCushion>();
    }

    // Opens the window for that many seconds; Refresh closes it.
    virtual void OnStart(float /*duration*/) {}
    virtual void Refresh() {}
    virtual bool IsOpen() const { return false; }
    // One frame of the window.
    virtual void OnUpdate() {}
};

}  // namespace game::shared
