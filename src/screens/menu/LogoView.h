#pragma once
// The home page of the main menu, at key 0 of the strip, with its bottom tab
// bar. Its tab names are its shared half (state/LogoView.h).
//
// So far this holds what the strip and the menu screen ask of it: its
// colliders (every collider under the page's body), the tab it shows, the
// reward status it was handed, and the page's drag, which moves the strip
// to the first card. The tab bar and its windows, the activity entries and
// promotions, the level cards and featured level, the reward icon and the
// red points join this class with the home page.

#include "engine/GameObject.h"
#include "state/LogoView.h"

namespace game {

class LoginViewModule;

class LogoView : public shared::LogoView {
public:
    LogoView(LoginViewModule& login, engine::Ref<engine::GameObject> logoForMove, engine::Ref<engine::GameObject> tab);

    void Open() {}
    void Close() { EnableAllColliders(false); }
    void OnLanguageChange() {}

    // Every collider of the page's body reacts, or none.
    void EnableAllColliders(bool enable);
    void SetTabNames(TabNames tabName) { m_tabName = tabName; }
    TabNames GetTabNames() const { return m_tabName; }
    void RefreshRewardIcon(int state) { m_rewardState = state; }
    int RewardState() const { return m_rewardState; }
    void HideRewardIcon() {}
    void SetShake() {}
    void RefreshShoppingRedPoint() {}
    void RefreshLogoIpLevel() {}
    void SetRedPointEnable(bool /*enable*/) {}

private:
    LoginViewModule& m_login;
    engine::Ref<engine::GameObject> m_logoForMove, m_tab;
    TabNames m_tabName = TabNames::Home;
    int m_rewardState = 3;
};

}  // namespace game
