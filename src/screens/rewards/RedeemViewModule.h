#pragma once
// The redeem screen: the player types a gift code and exchanges it at the
// redeem service for items. The language list opens it (five taps on one
// entry); nothing else does. One GET per tap to the service's
// "/vexserver/get/req" with "protocol_ver" and the URL-encoded JSON
// {"c": code}; an accepted reply's items are granted through
// NativeUtils::sendPrize("1|id|count"). The request runs in routine slot
// REDEEM_CODE and is not cancelled by closing the screen: it still grants
// and shows its toast.
//
// A reply is accepted only when "res_code" reads "0", "protocol_ver"
// "200027" and "data"."state" "1" (values compared as text), "data" is an
// object and "data"."prop" a list of elements whose "id" and "count" are all
// 32-bit numbers. The whole list is checked before anything is granted: the
// service has consumed the code, so a reply that cannot be granted whole is
// granted not at all and shown as a failure.

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewModule.h"

namespace game {

class RedeemViewModule : public ViewModule, public ILanguage {
public:
    static constexpr const char* kTemplate = "RedeemCodeUI";
    static constexpr std::string_view PROTOCOL_VER = "200027";
    static constexpr std::string_view kRequestPath = "/vexserver/get/req";
    // The service's base address: the build setting unless a test sets another.
    static std::string m_serviceAddress;

    std::string GetName() override { return "RedeemViewModule"; }
    void SubscribeEvents(EventSystem& eventSystem) override;
    // Event 0 (language): the texts again.
    void HandleEvent(const EventObject& eventObject) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    // Title text 119, button text 118; nothing before the title label exists.
    void OnLanguageChange() override;

    void init();
    void CloseClick();
    // Offline: the one-button dialog 46/58. An empty code: toast 120.
    // Otherwise the busy overlay and the request.
    void RedeemClick();
    // An Android system toast.
    static void showToast(const std::string& text);
    // The request address for a code.
    static std::string RequestAddress(std::string_view code);
    engine::Routine SendGet(std::string address);
    // Grants an accepted reply's items; false (nothing granted) for any
    // other reply, and for one with an item the inventory cannot take whole
    // (every element is checked before the first is granted).
    static bool Redeem(std::string_view reply);

    engine::Ref<engine::GameObject> m_gameobject;
    engine::Ref<ui::Sprite> CloseUISprite;
    engine::Ref<ui::Sprite> RedeemButtonUISprite;
    engine::Ref<ui::Label> RedeemButtonUILabel;
    engine::Ref<ui::Label> TitleUILabel;
    engine::Ref<ui::Input> RedeemUIInput;
};

}  // namespace game
