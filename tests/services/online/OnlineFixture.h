#pragma once
// The online services' tests read one item table, one level table and one
// text table (the config registry reads each once per process, so every test
// puts the same rows), start from an empty store, the shipped bridge answers
// and the real bridge answers installed, and leave everything so.

#include <utility>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "platform/Desktop.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "services/bridge/LotteryExchange.h"
#include "services/bridge/NativeUtils.h"
#include "services/online/DeviceQualityUtil.h"
#include "services/online/Install.h"
#include "services/online/ServerConfigs.h"
#include "state/PropUtil.h"
#include "tests/config/ConfigTableFixture.h"
#include "tests/platform/CallLog.h"
#include "tests/support/Hooks.h"

namespace test {

class OnlineFixture : public ConfigTableFixture {
protected:
    test::HookReset hookReset;
    // Levels by the way they are selected: 5 through the level list
    // (isopen 2), 6 and 94 from the strip.
    static constexpr int kListLevel = 5;
    static constexpr int kStripLevel = 6;

    void SetUp() override {
        ConfigTableFixture::SetUp();
        Clear();
        PutRows(LevelRows());
        PutRows(ItemRows());
        PutRows(TextRows());
        game::InstallServicesOnline();
    }
    void TearDown() override {
        Clear();
        ConfigTableFixture::TearDown();
    }

    static void Clear() {
        engine::PlayerPrefs::DeleteAll();
        platform::Desktop::Reset();
        engine::ClockControl::UseSystem();
        game::PropUtil::ResetForTests();
        game::NativeUtils::ResetForTests();
        game::LotteryExchange::ResetForTests();
        game::ServerConfigs::ResetForTests();
        game::DeviceQualityUtil::ResetForTests();
        game::DeviceQualityChecker::RefreshQuality();
    }

    static std::vector<game::Levels_levelTable> LevelRows() {
        auto row = [](int id, int isopen) {
            game::Levels_levelTable level;
            level.id = id;
            level.isopen = isopen;
            level.diamonds = 10;
            return level;
        };
        return {row(kListLevel, 2), row(kStripLevel, 1), row(94, 0)};
    }
    static std::vector<game::Prop_prop> ItemRows() {
        return {ItemRow(1, "prop_ball"), ItemRow(2, "prop_infinite"), ItemRow(3, "prop_shield"),
                ItemRow(16, "prop_levitate")};
    }

    // The texts the leaderboards' dialogs show: "t<id>".
    static std::vector<game::Language_languagetable> TextRows() {
        std::vector<game::Language_languagetable> rows;
        for (int id : {30, 201, 206}) {
            game::Language_languagetable row;
            row.id = id;
            row.chinesesimplified = "t" + std::to_string(id);
            rows.push_back(row);
        }
        return rows;
    }

    static std::vector<std::string> Calls() { return CallLog(); }

    engine::test::TreeBuilder tree;
};

}  // namespace test
