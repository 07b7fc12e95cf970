#pragma once
// The main result screen with its recommendation list: online, 13 lives,
// the advert layer on (videos ready), and the helpers that read the list
// from its top and switch every offer on.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "framework/DateTimeTool.h"
#include "persistence/EncodeConfig.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/QvAdManager.h"
#include "state/LevelCatalogueData.h"
#include "state/PlayerProfiler.h"
#include "state/PreRunScreens.h"
#include "state/PropUtil.h"
#include "state/SideModeLevels.h"
#include "state/SmallLevelDataModuleShared.h"
#include "tests/screens/hud/ResultFixture.h"
#include "tests/support/Hooks.h"

namespace test {

class ResultRecommendFixture : public ResultFixture {
protected:
    test::HookReset hookReset;
    using Item = game::ResultNormalViewModule::eRecommendItem;
    using State = game::ResultNormalViewModule::eRecommendState;
    using Key = game::EncodeConfig::Key;

    void SetUp() override {
        ResultFixture::SetUp();
        game::QvAdManager::ResetForTests();
        game::NativeUtils::m_IsEnable = true;
        game::PropUtil::Set_Ball(13);
    }
    void TearDown() override {
        game::shared::RoleFragCollectDataModule::SetCanReceivedRoleFragNum(0);
        game::shared::LevelSetDataModule::m_openType =
            game::shared::LevelSetDataModule::ELevelSetOpenType::First;
        game::shared::LoginViewModule::IsOpenSmallLevelView = false;
        ResultFixture::TearDown();
        game::QvAdManager::ResetForTests();
    }

    // Every offer that the run's state does not decide: role fragments to
    // take, a recommended world, a running level sale.
    static void EveryOffer() {
        game::shared::RoleFragCollectDataModule::SetCanReceivedRoleFragNum(3);
        game::shared::RecommendLevelDataModule::CanShowLevelRecommendItemSource = [] { return true; };
        StartSale(game::TimeSpan::FromHours(1));
    }
    // A level sale that started this long ago.
    static void StartSale(game::TimeSpan ago) {
        game::EncodeConfig::SetConfigUnecode(
            Key::KEY_FIRST_SHOW_QUENNARD_SALE_TIME,
            game::DateTimeTool::DateTimeToString(game::DateTimeTool::NowTime() - ago,
                                                 game::DateTimeTool::DefaultPattern));
    }
    static void Offline() {
        engine::Application::SetInternetReachability(engine::Reachability::NotReachable);
    }

    // The kinds of the list's slots from its top down.
    std::vector<Item> TopDown() const {
        std::vector<std::pair<float, Item>> placed;
        for (const auto& [kind, item] : result->mRecommendDic)
            if (item) placed.emplace_back(item->transform()->localPosition().y, kind);
        std::stable_sort(placed.begin(), placed.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<Item> kinds;
        for (const auto& [y, kind] : placed) kinds.push_back(kind);
        return kinds;
    }
    engine::Ref<engine::GameObject> SlotOf(Item kind) const {
        const auto found = result->mRecommendDic.find(kind);
        return found != result->mRecommendDic.end() ? found->second : engine::Ref<engine::GameObject>();
    }
    engine::Ref<engine::GameObject> PartOf(Item kind, std::string_view name) const {
        const auto slot = SlotOf(kind);
        return slot ? game::ViewTools::GetObjectOf(game::ViewTools::CollectAllGameObjects(slot), name)
                    : engine::Ref<engine::GameObject>();
    }
    std::string LabelOf(Item kind, std::string_view name) const {
        const auto part = PartOf(kind, name);
        const auto label = part ? part->GetComponent<ui::Label>() : engine::Ref<ui::Label>();
        return label ? label->text() : "<none>";
    }
    // A tap on the slot's button.
    void Tap(Item kind) const {
        const auto button = PartOf(kind, "btn_item");
        ASSERT_TRUE(button) << static_cast<int>(kind);
        const auto listener = button->GetComponent<ui::Listener>();
        ASSERT_TRUE(listener && listener->onClick) << static_cast<int>(kind);
        listener->onClick();
    }
};

}  // namespace test
