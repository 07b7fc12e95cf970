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

    // Set all at once by InstallOutcome() (outcome/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        std::function<std::unique_ptr<ArchivingCushion>()> CreateHandler;
    };
    static inline Answers answers;
    static std::unique_ptr<ArchivingCushion> Create() {
        if (answers.CreateHandler) return answers.CreateHandler();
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
