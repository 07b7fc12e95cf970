#pragma once
// The checkpoints of one run: the walls across the track at the world's
// checkpoints, taken from the ArchiveWall pool, and the record captured as
// the ball reaches each one, which a checkpoint continue restarts from. The
// run makes one at every run initialisation through the shared half's
// maker (state/ArchivingControllerShared.h), which InstallOutcome sets.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "state/ArchivingControllerShared.h"

namespace game {

class ArchivingController : public shared::ArchivingController {
public:
    // The controller of a world's run: no checkpoints in a tower climb, in
    // the weekly competition or for a world of the ignore list.
    ArchivingController(int levelNumber, const std::vector<int>& ignoreLevelNumbers);

    void CreateArchivingObjects() override;
    void DestroyArchivingObjects() override;
    void CloseArchiving() override;
    // A next checkpoint exists and the position is on its row: its y is at
    // most position y + 0.5, which is below its y + 1.
    bool IsArchiving(engine::Vector3 position) const override;
    // Plays the lines of the next checkpoint's wall as the ball nears it.
    void ReachBefore() override;
    // Captures the record at the next checkpoint and moves on to the one
    // after it.
    void Reach() override;

    // The checkpoint after the last reached, as a fresh copy of its entry
    // (in the record made for it with the controller), or none.
    std::shared_ptr<ArchivingData> GetNextArchiving() const;
    void SetNextArchivingData() { m_nextArchivingData = GetNextArchiving(); }

    int m_currentArchivingIndex = -1;
    std::vector<ArchivingData> m_archivingDatas;
    std::shared_ptr<ArchivingData> m_nextArchivingData;
    // One record per checkpoint, made with the controller at the run's start
    // so that reaching a checkpoint during play makes none.
    std::vector<std::shared_ptr<ArchivingData>> m_records;

    // The walls placed for the current world, in checkpoint order.
    static inline std::vector<engine::Ref<engine::GameObject>> m_objects;

private:
    // Rewinds the scale tweens of a wall's two lines, and plays them forward.
    static void RewindLines(const engine::Ref<engine::GameObject>& wall, bool play);
    static void GiveWallsBack();
};

}  // namespace game
