#pragma once
// The home-page promotion icon: reads the SDK's description once per start,
// keeps the icon picture in the app's storage (downloading it when missing),
// runs the show rules and hands the picture to the home page each time the
// menu is entered while showing is allowed.
//
// Icon file: FilePathDef::m_pagePath() + messeng_show_id + "/icon/" + the
// last part of the icon address. The id and the file name come from
// outside, so a description whose id or file name would leave that folder
// ("..", a separator, an empty part) gets no icon.

#include <optional>
#include <string>

#include "framework/Singleton.h"
#include "screens/menu/HomePageDataModule.h"

namespace game {

class PlayerDataModule;

class HomePageManager {
public:
    // The local icon file that passed the show rules.
    struct ResPath {
        std::string m_iconPath;
    };

    // Download key and the red-dot style once the promotion was tapped.
    static constexpr int kDownloadKey = 100;

    std::optional<HomePage> m_homePage;
    bool m_isCanShow = false;
    std::string m_iconLoaclPath;

    // Keeps the text, parses it and, when it parses, makes it the current
    // page (a text that does not parse leaves the previous page).
    void SetJsonInfo(const std::string& jsonInfo);
    // Makes sure the icon file exists (downloading it on queue 103) and runs
    // the show rules on it.
    void Check();
    // The show rules; when they pass, showing is allowed and, with the main
    // menu open, the icon is shown now.
    void Show(const ResPath& resPath);
    // Loads the icon that passed the rules and gives it to the home page;
    // every showing counts.
    void ShowViewModule();

    std::string GetIconHttpPath() const;
    // The icon file for an address; empty when the id or the address's file
    // name would leave the page folder.
    std::string GetLocalPath(const std::string& path) const;
    void CreateLocalDirectory(const std::string& path) const;

    static HomePageDataModule* GetDataModule();
    static PlayerDataModule* GetPlayerDataModule();
};

}  // namespace game
