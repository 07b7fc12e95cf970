#pragma once
// The leaderboard name dialog: the player types a name and picks a country
// (through the country picker). Confirming stores the name and the country
// and sends them to the online service; nothing is stored before. The root
// is built at every opening, so the input starts with the template's value;
// the country chosen here survives the closing but is read again from the
// store at every opening.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewModule.h"

namespace game {

class DialogChangeNameViewModule : public ViewModule, public ILanguage {
public:
    static inline const std::string kTemplatePath = "Prefab/UI/DialogChangeName";
    // The flag of the "Default" country, among the app's own pictures.
    static inline const std::string kDefaultFlagPath = "Leaderboard/default";
    static constexpr std::string_view kDefaultCode = "Default";

    std::string GetName() override;
    // CC_REFRESH_LANGUAGE.
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    // The captions; nothing while the root does not exist.
    void OnLanguageChange() override;

    // Shows the country and makes it this dialog's choice: "Default", empty
    // and "TW" all become "Default" with the built-in flag; another code shows
    // its flag file from the leaderboard's flag folder, or, without one, the
    // code as text.
    void ChangeCountryCode(const std::string& code);
    // An empty name asks for one (text 207); otherwise the choice, the name
    // and the rename's pending mark are stored, the rename is sent and the
    // dialog closes.
    void OnClickOk();
    void OnClickClose();

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_Close;
    engine::Ref<ui::Label> m_LabelPicture;
    engine::Ref<ui::Label> m_LabelCountryCode;
    engine::Ref<ui::TextureWidget> m_CountryPic;
    engine::Ref<engine::GameObject> m_DropList;
    engine::Ref<ui::Label> m_Label_Name;
    engine::Ref<ui::Input> m_Input;
    engine::Ref<ui::Button> m_OkButton;
    engine::Ref<ui::Label> m_OkButtonLabel;
    std::string m_CountryCode;

private:
    void ShowFlag(const std::string& code);
};

}  // namespace game
