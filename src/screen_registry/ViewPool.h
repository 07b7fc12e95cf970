#pragma once
// The scene component that holds the prebuilt roots of the main screens. The
// launcher hands it to ViewModuleManager at start; the screens whose roots
// live in the scene take them from here in their OnCreate.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

// One level of the menus (state/WorldNode.h).
struct WorldNode;

class ViewPool : public engine::Behaviour {
public:
    // The main menu (LoginViewModule), its home page and tab bar.
    engine::Ref<engine::GameObject> m_login, m_logoForMove, m_tab;
    // The world-selection parts that move with the menu strip, and those that stay.
    engine::Ref<engine::GameObject> m_selectLevelForMove, m_selectLevelForDontMove;
    // The prompt, the level-entry overlay, the HUD and the busy overlay.
    engine::Ref<engine::GameObject> m_prompt, m_topView, m_mainView, m_processView;
    // The yes/no dialog and the one-button dialog.
    engine::Ref<engine::GameObject> m_Dialog, m_dialogYes;
    // The unlock offer and the level list.
    engine::Ref<engine::GameObject> m_UnlockView, m_LevelListViewModule;
    // The main result screen and the out-of-lives count-down.
    engine::Ref<engine::GameObject> m_ResultNormalViewModule, m_ResultCountDownViewModule;
    // The pre-run item selection.
    engine::Ref<engine::GameObject> m_PropSelectViewModules;
    // One node per row of the level attribute table, in table order, built
    // by the launcher at start (GameLaunger::RefreshLevelData).
    std::vector<std::shared_ptr<WorldNode>> m_worlds;
};

}  // namespace game
