#pragma once
// The shared half of the checkpoints of a world, one controller per run: what
// the run asks of them. The checkpoints themselves (their walls on the track,
// what they keep when the ball reaches one) are the run outcome's, which
// derives from this class and makes its controllers through CreateHandler
// once it is installed. Without it the world has no checkpoint: nothing is
// placed, no position is a checkpoint, and nothing is ever kept.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Vector.h"
#include "state/ArchivingData.h"
#include "state/ArchivingInSituDataShared.h"

namespace game::shared {

class ArchivingController {
public:
    explicit ArchivingController(int levelNumber, std::vector<int> ignoreLevelNumbers = {})
        : m_levelNumber(levelNumber), m_ignoreLevelNumbers(std::move(ignoreLevelNumbers)) {}
    virtual ~ArchivingController() = default;

    // The controller of a level's run.
    using Maker = std::function<std::unique_ptr<ArchivingController>(
        int levelNumber, const std::vector<int>& ignoreLevelNumbers)>;
    // Set all at once by InstallOutcome() (outcome/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        Maker CreateHandler;
    };
    static inline Answers answers;
    static std::unique_ptr<ArchivingController> Create(int levelNumber,
                                                       const std::vector<int>& ignoreLevelNumbers) {
        if (answers.CreateHandler) return answers.CreateHandler(levelNumber, ignoreLevelNumbers);
        return std::make_unique<ArchivingController>(levelNumber, ignoreLevelNumbers);
    }

    // Places one checkpoint wall per checkpoint; returns them to the pool.
    virtual void CreateArchivingObjects() {}
    virtual void DestroyArchivingObjects() {}
    // Hides the current checkpoint's wall.
    virtual void CloseArchiving() {}
    virtual bool IsArchiving(engine::Vector3 /*position*/) const { return false; }
    virtual void ReachBefore() {}
    virtual void Reach() {}

    int m_levelNumber;
    std::vector<int> m_ignoreLevelNumbers;
    // The last checkpoint reached, none before the first.
    std::shared_ptr<ArchivingData> m_currentArchivingData;
    // The snapshot for a resume in place, none until the first.
    std::shared_ptr<ArchivingInSituData> m_archivingInSituData;
    // The first snapshot's room, made with the controller at the run's start
    // so that taking it during play makes nothing.
    std::shared_ptr<ArchivingInSituData> m_inSituRoom = std::make_shared<ArchivingInSituData>();
};

}  // namespace game::shared
