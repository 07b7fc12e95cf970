#pragma once
// The shop (template "Prefab/UI/ShoppingUI"), opened as its own screen or as
// a tab of the home page. It sells the diamond packs of the product table
// (their cards, DiamondPackCards), offers a free shield by rewarded video
// (advert scene 3) within a daily allowance, and leads to the role-fragment
// page and to the diamond shop.
//
// Widgets by name, each may be missing: "label_diamond" (the diamonds held),
// the pack cards, "btn_role_frag", "btn_shield_video" with the label
// "label_shield_video" (the videos left today), "btn_diamond" and
// "btn_close" (hidden while the shop is the home page's tab, whose tab bar
// leaves it).

#include <string>

#include "engine/ui/Label.h"
#include "screen_registry/ViewModule.h"
#include "screen_registry/ViewTools.h"
#include "services/monetisation/IAdsReceiver.h"

namespace game {

class ShoppingViewModule : public ViewModule, public ILanguage, public IAdsReceiver {
public:
    // The free shield's advert scene.
    static constexpr int kShieldVideoScene = 3;
    // The role shown first when the shop opens the role page: NanguaBall.
    static constexpr int kRolePageBall = 13;
    // The day's shield videos when the remote value gives none.
    static constexpr int kShieldVideosPerDay = 5;
    // "{0} left today", the shield videos left.
    static constexpr int kVideosLeftText = 3008;

    // Set by the main menu before it opens the shop as its tab; the back key
    // then goes to the home tab instead of closing the shop. Cleared when the
    // shop closes.
    static inline bool m_isTabOpen = false;
    // The item the shop scrolled to last (event 50's payload), -1 for none.
    static inline int m_locateItem = -1;

    // The daily shield-video allowance is not used up. On a new day (the
    // stamp "key_show_shield_ad") the count "key_show_shield_ad_count" is
    // refilled from the remote "key_result_shield_ad_time".
    static bool getCanShowShieldAd();

    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    // 0: the texts again while open; 50: scroll to the item of the payload.
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnLanguageChange() override;

    // Event 62 with the shop's role page, then the role page.
    void OnClickOpenRoleFragView();
    // The free-shield video, when today's allowance and an advert allow it.
    void OnClickShieldVideo();
    void OnClickOpenDiamondShop();
    void OnClickClose();

    // Scene 3 paid: one shield, one video less today.
    void Ads_Call_Success(int scene) override;

private:
    void RefreshShieldVideo();
    void RefreshDiamonds();

    engine::Ref<engine::GameObject> m_root;
    ViewTools::GameObjectsByName m_objects;
    engine::Ref<ui::Label> m_shieldVideoLabel;
};

}  // namespace game
