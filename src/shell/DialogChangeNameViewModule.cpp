/*
 * Runs one visit to the name dialog. OnCreate builds the widgets and hooks up the taps, OnOpen
 * reads the stored country and then writes the captions, and OnClose lets everything go. A country
 * comes in through ChangeCountryCode, from the store at opening and from the country picker
 * afterwards, and the result waits in m_CountryCode. OnClickOk joins that field with the typed
 * name and passes both to the store and to LeaderboardDataManager.
 */
#include "shell/DialogChangeNameViewModule.h"

#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "engine/assets/Template.h"
#include "engine/core/Files.h"
#include "engine/media/Texture.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "services/online/LeaderboardDataManager.h"

namespace game {

namespace {

using Key = EncodeConfig::Key;

// The label of the choice of no country, beside the world flag: the stored
// code "Default" is the store's, not a word for the player.
constexpr int kNoCountryText = 571;

// A country code names a file of the flag folder: a plain name, nothing that
// climbs out of it or into another one.
bool IsPlainFileName(const std::string& code) {
    // Both kinds of slash are refused, so "a/b" fails, and so do "." and ".." themselves, while
    // "FR" passes. An empty code would pass too, but ChangeCountryCode turns it into "Default"
    // before ShowFlag is reached.
    return code.find_first_of("/\\") == std::string::npos && code != "." && code != "..";
}

std::string FlagFileOf(const std::string& code) {
    std::string folder = LeaderboardDataManager::Leaderboard_GuoQi_Path();
    // A folder of "flags" and one of "flags/" both give "flags/FR.png" for the code FR. The empty
    // test has to come first, because back() on an empty string is undefined.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder + code + ".png";
}

}  // namespace

std::string DialogChangeNameViewModule::GetName() {
    return ViewsName::DialogChangeNameViewModule;
}

void DialogChangeNameViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void DialogChangeNameViewModule::HandleEvent(const EventObject& event) {
    if (event.m_eventId != static_cast<int32_t>(LocalMessageType::CC_REFRESH_LANGUAGE)) return;
    // The captions follow a language change only while the shop is open.
    if (Views().IsOpened(ViewsName::ShoppingViewModule)) OnLanguageChange();
}

engine::Ref<engine::GameObject> DialogChangeNameViewModule::OnCreate() {
    auto source = ResourcesManager::Load<engine::Template>(kTemplatePath);
    // Without the template m_root stays empty, and that is what OnLanguageChange tests before it
    // touches a caption.
    if (!source) {
        Debuger::LogError("DialogChangeNameViewModule: no template " + kTemplatePath);
        return {};
    }
    m_root = engine::Instantiate(source);
    const auto objects = ViewTools::CollectAllGameObjects(m_root);
    m_Close = ViewTools::GetObjectOf(objects, "All_close");
    m_LabelPicture = ViewTools::GetComponentOf<ui::Label>(objects, "Label_pic");
    m_LabelCountryCode = ViewTools::GetComponentOf<ui::Label>(objects, "Label_country_code");
    m_CountryPic = ViewTools::GetComponentOf<ui::TextureWidget>(objects, "icon");
    m_DropList = ViewTools::GetObjectOf(objects, "pic_drop_sprite");
    m_Label_Name = ViewTools::GetComponentOf<ui::Label>(objects, "Label_name");
    m_Input = ViewTools::GetComponentOf<ui::Input>(objects, "Input");
    m_OkButton = ViewTools::GetComponentOf<ui::Button>(objects, "yesButton");
    m_OkButtonLabel = ViewTools::GetComponentOf<ui::Label>(objects, "yesLabel");
    // A widget the template lacks comes back empty; each hook-up tests for that, so a missing
    // button costs only its own tap.
    if (m_OkButton) ViewTools::subscribeButtonEvent(m_OkButton->gameObject(), [this] { OnClickOk(); });
    if (m_DropList)
        ui::Listener::Get(m_DropList)->onClick = [] {
            Views().OpenView(ViewsName::DialogChoiceCountryViewModule);
        };
    if (m_Close) ui::Listener::Get(m_Close)->onClick = [this] { OnClickClose(); };
    return m_root;
}

void DialogChangeNameViewModule::OnOpen() {
    // The country goes first: OnLanguageChange compares m_CountryCode with "Default" and would
    // otherwise see the choice left from the previous opening. With no code in the store the
    // fallback is empty, which ends as "Default".
    ChangeCountryCode(EncodeConfig::GetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, ""));
    OnLanguageChange();
}

void DialogChangeNameViewModule::OnLanguageChange() {
    if (!m_root) return;
    if (m_LabelPicture) m_LabelPicture->SetText(TextById(193) + ":");
    if (m_Label_Name) m_Label_Name->SetText(TextById(194) + ":");
    SetLabelText(m_OkButtonLabel, 195);
    // Only the no-country text depends on the language. A code such as "FR" reads the same in all
    // of them, so its label is left as ChangeCountryCode set it.
    if (m_LabelCountryCode && m_CountryCode == kDefaultCode)
        m_LabelCountryCode->SetText(TextById(kNoCountryText));
}

void DialogChangeNameViewModule::ChangeCountryCode(const std::string& code) {
    if (code.empty() || code == kDefaultCode || code == "TW") {
        m_CountryCode = kDefaultCode;
        if (m_LabelCountryCode) m_LabelCountryCode->SetText(TextById(kNoCountryText));
        if (m_CountryPic) {
            // ShowFlag may have hidden the picture for an earlier code that had no flag file, so
            // it is switched on again before the built-in flag goes in.
            ViewTools::SetActive(m_CountryPic->gameObject(), true);
            m_CountryPic->mainTexture = ResourcesManager::Load<engine::Texture>(kDefaultFlagPath);
        }
        return;
    }
    // The code becomes the choice before any flag is looked for. The flag is display only: a code
    // without a picture is still what OnClickOk stores and sends.
    m_CountryCode = code;
    if (m_LabelCountryCode) m_LabelCountryCode->SetText(code);
    ShowFlag(code);
}

void DialogChangeNameViewModule::ShowFlag(const std::string& code) {
    const std::string path = FlagFileOf(code);
    // The name test stands before the disk test, so a code with a slash in it never reaches IsFile
    // or ReadBytes. Up to here the path is only a string.
    const bool exists = IsPlainFileName(code) && engine::fs::IsFile(path);
    if (m_CountryPic) ViewTools::SetActive(m_CountryPic->gameObject(), exists);
    if (!exists) return;
    auto texture = engine::MakeAsset<engine::Texture2D>(256, 256, engine::TextureFormat::RGBA32, false);
    const auto bytes = engine::fs::ReadBytes(path);
    // The order of the two tests matters: value() may be asked for only once the read is known to
    // have given bytes.
    if (!bytes || !texture->LoadImage(bytes.value())) {
        // An unreadable flag shows no picture; the code is there as text.
        Debuger::LogError("DialogChangeNameViewModule: the flag " + path + " is not a picture");
        if (m_CountryPic) ViewTools::SetActive(m_CountryPic->gameObject(), false);
        return;
    }
    if (m_CountryPic) m_CountryPic->mainTexture = texture;
    if (m_LabelCountryCode) ViewTools::SetActive(m_LabelCountryCode->gameObject(), false);
}

void DialogChangeNameViewModule::OnClickOk() {
    const std::string name = m_Input ? m_Input->value() : std::string();
    // A missing input widget counts as an empty name. The dialog then stays open with the country
    // choice intact, and nothing has been stored or sent.
    if (name.empty()) {
        ViewTools::ShowYesDialog(TextById(207), TextById(30), nullptr, false);
        return;
    }
    if (m_CountryCode.empty()) m_CountryCode = kDefaultCode;
    // All three entries are written before the rename is sent, so the store already holds the new
    // name, country and mark when ChangeUserData runs.
    EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, m_CountryCode);
    EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_NAME, name);
    EncodeConfig::SetConfigUnecode(Key::KEY_CHANGE_USERNAME_SUCCESS, "0");
    LeaderboardDataManager::getInstance().ChangeUserData(name, m_CountryCode);
    Views().CloseView(GetName());
}

void DialogChangeNameViewModule::OnClickClose() {
    Views().CloseView(GetName());
}

void DialogChangeNameViewModule::OnClose() {
    m_Close = {};
    m_LabelPicture = {};
    m_LabelCountryCode = {};
    m_CountryPic = {};
    m_DropList = {};
    m_Label_Name = {};
    m_Input = {};
    m_OkButton = {};
    m_OkButtonLabel = {};
    // The widget references are dropped along with the root so that none outlives it, and before
    // UnloadUnusedAssets so that they no longer hold on to anything. m_CountryCode is left alone,
    // as the next OnOpen replaces it.
    if (m_root) engine::Destroy(m_root);
    m_root = {};
    ResourcesManager::Unload({kTemplatePath});
    ResourcesManager::UnloadUnusedAssets();
}

}  // namespace game
