#pragma once
// The developer tools as the game runs them: the shared screens of the view
// tests (templates copied from resources/, the one-button dialog among them),
// with the tables the tools read. The config registry reads each table once
// per process, so every test of this program puts the same rows: the error
// rows 1000, 1001 and 2001, their texts, three items and the reward level.
// Each test starts from an empty store, the shipped bridge answers, every
// debug switch off and a fresh process's counts, with the tools installed
// (so the bridge's dialog answer reaches ExceptionManager), and leaves them
// so.

#include <string>
#include <vector>

#include "devtools/Install.h"
#include "devtools/QvFps.h"
#include "devtools/QvNodeOfVelkanUI.h"
#include "devtools/QvNodeOfVelkanUIInstantiate.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/DebugConfig.h"
#include "framework/ExceptionManager.h"
#include "framework/QvLog.h"
#include "framework/QvTest.h"
#include "framework/Singleton.h"
#include "outcome/ProgressManager.h"
#include "platform/Desktop.h"
#include "run/Benchmarking.h"
#include "run/MusicPlayer.h"
#include "services/bridge/NativeUtils.h"
#include "services/bridge/QvAndroid.h"
#include "services/monetisation/QvAdManager.h"
#include "state/GameManagerShared.h"
#include "state/PropUtil.h"
#include "state/RewardDataModuleShared.h"
#include "tests/dialogs/ViewsFixture.h"
#include "tests/platform/CallLog.h"
#include "tests/support/Hooks.h"

namespace test {

class DebugToolsFixture : public ViewsFixture {
protected:
    test::HookReset hookReset;
    static constexpr int kTitleText = 901, kSpaceText = 902, kOkText = 903, kPermissionTitle = 904,
                         kPermissionText = 905, kErrorTitle = 906, kErrorText = 907;
    // An error row shown once per process.
    static constexpr int kOtherError = 2001;

    void SetUp() override {
        ViewsFixture::SetUp();
        PutRows(TextRows());
        PutRows(ErrorRows());
        PutRows(ItemRows());
        PutRows(LevelRows());
        Reset();
        // The tools' templates need their component types.
        game::InstallDevtools();
    }
    void TearDown() override {
        Reset();
        ViewsFixture::TearDown();
    }

    void Reset() {
        engine::PlayerPrefs::DeleteAll();
        platform::Desktop::Reset();
        game::NativeUtils::m_IsEnable = true;
        game::NativeUtils::ResetForTests();
        game::QvAndroid::isShowQvNodeSta = 1;
        game::DebugConfig::ResetForTests();
        game::shared::GameManager::Not_Death = false;
        game::shared::RewardDataModule::mRewardLevel = 55;
        game::Singleton<game::ExceptionManager>::GetSingleton().ResetForTests();
        game::PropUtil::ResetForTests();
        game::ProgressManager::ResetForTests();
        game::QvTest::ResetForTests();
        game::QvFps::ResetForTests();
        game::QvAdManager::ResetForTests();
        game::QvLog::LOG_BALL_TIME = false;
        game::QvNodeOfVelkanUI::instance = {};
        game::QvNodeOfVelkanUIInstantiate::instance = {};
        game::MusicPlayer::playFlag = true;
        game::Benchmarking::ResetForTests();
        engine::Time::setScale(1);
        engine::detail::ApplicationState::Reset();
    }

    static std::vector<game::Language_languagetable> TextRows() {
        std::vector<game::Language_languagetable> rows;
        auto add = [&rows](int id, std::string text) {
            game::Language_languagetable row;
            row.id = id;
            row.chinesesimplified = std::move(text);
            rows.push_back(row);
        };
        for (int id : kTextIds) add(id, "t" + std::to_string(id));
        add(kTitleText, "空间不足");
        add(kSpaceText, "还差{0}MB");
        add(kOkText, "确定");
        add(kPermissionTitle, "没有权限");
        add(kPermissionText, "请打开存储权限");
        add(kErrorTitle, "出错了");
        add(kErrorText, "请重试");
        return rows;
    }

    static std::vector<game::Error_errorTable> ErrorRows() {
        auto row = [](int id, std::string notes, int title, int content, int count) {
            game::Error_errorTable error;
            error.id = id;
            error.notes = std::move(notes);
            error.titleId = title;
            error.contentId = content;
            error.yesId = kOkText;
            error.count = count;
            return error;
        };
        return {row(game::ExceptionManager::UnCanMemId, "", kTitleText, kSpaceText, 1),
                row(game::ExceptionManager::OpenPermissionsId, "", kPermissionTitle, kPermissionText, 2),
                row(kOtherError, "错误{0}", kErrorTitle, kErrorText, 0)};
    }

    static std::vector<game::Prop_prop> ItemRows() {
        const auto row = ItemRow;
        return {row(1, "prop_ball", 5), row(3, "prop_shield", 0), row(5, "prop_fuhuo", 2)};
    }

    // The reward level, with its own leaderboard and 50 gems to find.
    static std::vector<game::Levels_levelTable> LevelRows() {
        game::Levels_levelTable level;
        level.id = 55;
        level.diamonds = 50;
        level.single_leaderboard = 1;
        return {level};
    }

    // The phone's side answers (class Publisher).
    static void Answer(std::string_view method, platform::Value returns) {
        platform::Desktop::SetAnswer(platform::AndroidClass::Publisher, method,
                                     {.returns = std::move(returns)});
    }
    static std::vector<std::string> Calls() { return CallLog(); }
};

}  // namespace test
