#pragma once
// The shared half of the tie-in activity: its switch, its stage and the
// panel the home page carries. The activity itself belongs to the side
// modes, above the menu, which answer through these hooks once installed.

#include <functional>

#include "engine/core/GameObject.h"
#include "state/UnlockDataModuleShared.h"

namespace game::shared {

enum class IPActivityState { None = 0, Wystra = 1, WystraRemix = 2, Brenmoor = 3, BrenmoorRemix = 4 };

class IPActivityDataModule {
public:
    // The activity's switch; the home page turns it off when it is built.
    static inline bool isOpen = true;
    // Set all at once by InstallScreensModes() (screens/modes/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // The current stage. Without the side modes there is none.
        std::function<IPActivityState()> GetActiveStateSource;
    };
    static inline Answers answers;
    static IPActivityState GetActiveState() {
        return answers.GetActiveStateSource ? answers.GetActiveStateSource() : IPActivityState::None;
    }
    // Tie-in levels 46 to 49 are all unlocked.
    static bool CheckAllisUnlock() {
        for (int level = 46; level <= 49; ++level)
            if (UnlockDataModule::GetLockState(level) != UnlockDataModule::eLockState::UNLOCK) return false;
        return true;
    }
};

// The tie-in activity panel on the home page: its button, panel and mask.
class IPActivityView {
public:
    IPActivityView(engine::Ref<engine::GameObject> button, engine::Ref<engine::GameObject> panel,
                   engine::Ref<engine::GameObject> mask)
        : m_button(std::move(button)), m_panel(std::move(panel)), m_mask(std::move(mask)) {
        if (!IPActivityDataModule::isOpen) {
            for (const auto& object : {m_button, m_panel, m_mask})
                if (object) object->SetActive(false);
        } else if (answers.CreatedHandler) {
            answers.CreatedHandler(*this);
        }
    }
    // Shows the panel when its button is shown. The side modes show it once
    // installed; without them the panel stays as it is.
    void ShowIPView() {
        if (m_button && m_button->activeSelf() && answers.ShowHandler) answers.ShowHandler(*this);
    }

    engine::Ref<engine::GameObject> m_button, m_panel, m_mask;
    // Set all at once by InstallScreensModes() (screens/modes/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // The side modes' set-up of a panel built with the switch on, and its
        // showing (nothing while unset).
        std::function<void(IPActivityView&)> CreatedHandler;
        std::function<void(IPActivityView&)> ShowHandler;
    };
    static inline Answers answers;
};

}  // namespace game::shared
