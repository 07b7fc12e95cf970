/*
 * Takes a promotion from its description to an icon on the menu. SetJsonInfo stores the parsed
 * page, Check finds or downloads the picture, Show applies the rules and records the permission
 * and path in m_isCanShow and m_iconLoaclPath, and ShowViewModule loads the file and passes it to
 * the menu. ShowViewModule does nothing until Show has passed once. Downloading and loading finish
 * in callbacks, so the later steps may run well after the call that began them.
 */
#include "screens/menu/HomePageManager.h"

#include <filesystem>
#include <system_error>

#include "engine/media/Texture.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "persistence/DataNames.h"
#include "persistence/PlayerDataModule.h"
#include "repository/DownloadManager.h"
#include "repository/FileManager.h"
#include "repository/FileUrl.h"
#include "repository/PathManager.h"
#include "repository/WWWManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/menu/LoginViewModule.h"
#include "services/bridge/TesselSDKScript.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "services/monetisation/UmengUtils.h"

namespace game {

namespace {

bool Exists(const std::string& path) {
    // The error-code overload turns a file system failure into false where the other one would
    // throw.
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

// One part of a path that stays inside its folder.
bool IsPlainName(const std::string& name) {
    // The backslash and colon are refused too, since they are separators and drive marks on some
    // systems: "icon.png" passes, "a/b" and "C:x" do not.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

LoginViewModule* Menu() {
    return Singleton<ViewModuleManager>::GetSingleton().GetViewModule<LoginViewModule>(
        ViewsName::LoginViewModule);
}

}  // namespace

HomePageDataModule* HomePageManager::GetDataModule() {
    return Singleton<DataModuleManager>::GetSingleton().GetDataModule<HomePageDataModule>(
        DataNames::HomePageDataModule);
}

PlayerDataModule* HomePageManager::GetPlayerDataModule() {
    return Singleton<DataModuleManager>::GetSingleton().GetDataModule<PlayerDataModule>(
        DataNames::PlayerDataModule);
}

void HomePageManager::SetJsonInfo(const std::string& jsonInfo) {
    auto* data = GetDataModule();
    // The raw text is kept even if parsing fails, so JsonTest can be newer than CurrentHomePage.
    if (data) data->JsonTest = jsonInfo;
    auto page = HomePage::Parse(jsonInfo);
    if (!page) return;
    // Copied before the move below; in the other order the data module would receive a page whose
    // contents had been moved out.
    if (data) data->CurrentHomePage = page;
    m_homePage = std::move(page);
}

std::string HomePageManager::GetIconHttpPath() const {
    return m_homePage ? m_homePage->messeng_icon : std::string();
}

std::string HomePageManager::GetLocalPath(const std::string& path) const {
    if (!m_homePage) return {};
    // "a/b/pic.png" gives "pic.png". Without a slash find_last_of returns npos, and npos + 1 wraps
    // to 0, so the whole text is the name. A trailing slash gives an empty name, refused below.
    const std::string fileName = path.substr(path.find_last_of('/') + 1);
    if (!IsPlainName(m_homePage->messeng_show_id) || !IsPlainName(fileName)) {
        Debuger::LogError("HomePageManager: the promotion's id or icon name is not a plain file name");
        return {};
    }
    return FilePathDef::m_pagePath() + m_homePage->messeng_show_id + "/icon/" + fileName;
}

void HomePageManager::CreateLocalDirectory(const std::string& path) const {
    const std::string local = GetLocalPath(path);
    if (!local.empty()) FileManager::CreateDirectory(std::filesystem::path(local).parent_path().string());
}

void HomePageManager::Check() {
    FileManager::CreateDirectory(FilePathDef::m_pagePath());
    auto* data = GetDataModule();
    if (!data || !data->CurrentHomePage || !data->CurrentHomePage->m_isSuccess) return;
    if (!Exists(FilePathDef::m_pagePath())) return;
    // Must come before GetLocalPath, which takes the promotion's id from m_homePage.
    m_homePage = data->CurrentHomePage;
    const std::string address = GetIconHttpPath();
    const std::string iconPath = GetLocalPath(address);
    if (iconPath.empty()) return;
    CreateLocalDirectory(address);
    // A file already on disk is used as it is, so a new picture under the same id and file name is
    // not fetched.
    if (Exists(iconPath)) {
        Show({iconPath});
        return;
    }
    UmengUtils::SendMessageByID("HOMEPAGESTARTDOWNLOADNUMBER");
    DownloadData job(kDownloadKey);
    job.m_pathDatas.emplace_back(address, iconPath);
    // The job keeps a pointer to this manager, which therefore has to outlive the download; the
    // path is held by value.
    job.m_onSuccess = [this, iconPath] {
        UmengUtils::SendMessageByID("HOMEPAGEDOWNLOADNUMBER");
        Show({iconPath});
    };
    job.m_onFailure = [](const std::string& exception) {
        Debuger::LogWarning("HomePageManager: the promotion icon did not download: " + exception);
    };
    DownloadManager::Load(DownloadQueueName::AD, std::move(job));
}

void HomePageManager::Show(const ResPath& resPath) {
    if (!m_homePage) return;
    const HomePage& page = *m_homePage;
    if (!Exists(FilePathDef::m_pagePath()) || !Exists(resPath.m_iconPath)) return;
    auto* player = GetPlayerDataModule();
    if (player && player->LoginTimes() == 1 && page.messeng_new_show != "1") return;
    if (TesselSDKScript::IsInstalled(page.messeng_package_name)) return;
    const DateTime now = DateTimeTool::NowTime();
    if (!DateTimeTool::IsInTimeInterval(now, page.m_startTime, page.m_stopTime)) return;
    // A different id starts with fresh counts, so this must come before the limits are read. The
    // new id is stored later, once the picture has loaded; until then a repeated call resets the
    // counts again.
    if (HomePageDataModule::CurrentHomePageID() != page.messeng_show_id) {
        HomePageDataModule::SetShowHomePageIconCount(0);
        HomePageDataModule::SetClickHomePageIconCount(0);
    }
    // A limit of 3 passes at counts 0, 1 and 2 and stops at 3. ShowViewModule does not repeat
    // these two tests.
    if (page.m_showLimit && HomePageDataModule::ShowHomePageIconCount() >= *page.m_showLimit) return;
    if (page.m_clickLimit && HomePageDataModule::ClickHomePageIconCount() >= *page.m_clickLimit) return;
    m_isCanShow = true;
    m_iconLoaclPath = resPath.m_iconPath;
    // With the menu closed, the flag and path set above wait for a later ShowViewModule call.
    if (Singleton<ViewModuleManager>::GetSingleton().IsOpened(ViewsName::LoginViewModule)) ShowViewModule();
}

void HomePageManager::ShowViewModule() {
    if (!m_isCanShow || !m_homePage || !Exists(FilePathDef::m_pagePath()) || !Exists(m_iconLoaclPath)) return;
    // Copies for the callback, since m_homePage may be replaced before the load ends.
    const std::string id = m_homePage->messeng_show_id;
    const std::string reddot = m_homePage->messeng_reddot_show;
    WWWManager::Load(
        FileUrl(m_iconLoaclPath),
        [id, reddot](const std::string& path, const WWWManager::WWW& www) {
            auto texture = www ? www->texture() : engine::Asset<engine::Texture2D>();
            if (!texture) {
                Debuger::LogError("HomePageManager: the promotion icon is not a picture: " + path);
                return;
            }
            // Stored here and not at the request, so a picture that fails to load uses up no
            // showing.
            HomePageDataModule::SetCurrentHomePageID(id);
            HomePageDataModule::SetShowHomePageIconCount(HomePageDataModule::ShowHomePageIconCount() + 1);
            UmengUtils::SendMessageByID("HOMEPAGESHOWNUMBER");
            // With no taps yet the description's style is used; from the first tap on the style is
            // "0".
            const std::string style = HomePageDataModule::ClickHomePageIconCount() <= 0 ? reddot : "0";
            if (auto* menu = Menu(); menu && menu->m_logoView)
                menu->m_logoView->ShowHomePageButton(texture, style);
            TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_MAILBOX, "proid=" + id + "&aciton=1", true);
        },
        [](const std::string& path) {
            Debuger::LogError("HomePageManager: the promotion icon did not load: " + path);
        },
        0);
}

}  // namespace game
