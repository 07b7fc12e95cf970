/*
 * Decides what a leaderboard row or panel shows for a country and a player. Show works down a line
 * of exits, from the built-in flag through a missing or broken file to a decoded picture, and each
 * exit sets the flag's visibility itself. Shown only picks texts and touches no widget.
 */
#include "screens/rewards/LeaderboardFlag.h"

#include <filesystem>
#include <memory>

#include "engine/media/Texture.h"
#include "framework/Debuger.h"
#include "persistence/EncodeConfig.h"
#include "repository/FileManager.h"
#include "repository/ResourcesManager.h"
#include "services/online/LeaderboardDataManager.h"
#include "services/online/LeaderboardItems.h"

namespace game::LeaderboardFlag {

namespace {
constexpr int kFlagSide = 256;

void SetShown(const engine::Ref<ui::TextureWidget>& flag, bool shown) {
    if (flag) flag->gameObject()->SetActive(shown);
}
}  // namespace

void Show(const engine::Ref<ui::TextureWidget>& flag, const engine::Ref<ui::Label>& codeLabel,
          const std::string& country) {
    // The code is compared as it came. This exit leaves the code label as the caller set it.
    if (country == kDefaultCode) {
        SetShown(flag, true);
        if (flag) flag->mainTexture = ResourcesManager::Load<engine::Texture>(kDefaultFlag);
        return;
    }
    const std::string code = LeaderboardTexts::SafeCountryCode(country);
    const std::string path = LeaderboardDataManager::Leaderboard_GuoQi_Path() + "/" + code + ".png";
    std::error_code error;
    // A code that turns into the default one only when it is made fit for a file name gets no
    // flag, unlike the plain default above. With the error argument a failing file test does not
    // throw but counts as no file.
    if (code == kDefaultCode || !std::filesystem::is_regular_file(path, error)) {
        SetShown(flag, false);
        return;
    }
    auto bytes = FileManager::ReadAllBytes(path);
    auto texture =
        engine::MakeAsset<engine::Texture2D>(kFlagSide, kFlagSide, engine::TextureFormat::RGBA32, false);
    // A file can exist and still be unreadable or no valid picture, so both cases are caught
    // before the texture reaches the widget.
    if (!bytes || !texture->LoadImage(*bytes)) {
        Debuger::LogError("LeaderboardFlag: the flag " + code + ".png does not decode");
        SetShown(flag, false);
        return;
    }
    texture->Apply();
    SetShown(flag, true);
    if (flag) flag->mainTexture = texture;
    // Hidden last, once the flag is certain, so that a row is never left by this function with
    // neither flag nor code.
    if (codeLabel) codeLabel->gameObject()->SetActive(false);
}

ShownIdentity Shown(const std::string& country, const std::string& name, bool isMy) {
    ShownIdentity shown{name, country};
    if (!isMy) return shown;
    const std::string storedName =
        EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LEADERBOARD_NAME, "");
    const std::string storedCode =
        EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LEADERBOARD_COUNTRY_CODE, "");
    // Name and code are replaced separately. An own row with "Ann" and "FR", a stored name "Bea"
    // and no stored code shows "Bea" with "FR".
    if (!storedName.empty()) shown.name = storedName;
    if (!storedCode.empty()) shown.code = storedCode;
    return shown;
}

}  // namespace game::LeaderboardFlag
