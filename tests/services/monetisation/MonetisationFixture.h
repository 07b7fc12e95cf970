#pragma once
// The adverts, purchases and analytics over the desktop stand-in as the game
// runs them: the shared screens of the views fixture (toast, dialogs, busy
// overlay), one item, product, gift and text table for every test of the
// program (the config registry reads each once per process), the library
// installed, the bridge object present, and every pending request, batch,
// timer and hook forgotten around each test.

#include <memory>
#include <string>
#include <vector>

#include "engine/io/ApplicationInfo.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "platform/Bridge.h"
#include "platform/Desktop.h"
#include "screen_registry/DataModuleManager.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/IAPManager.h"
#include "services/monetisation/IAdsReceiver.h"
#include "services/monetisation/Install.h"
#include "services/monetisation/InterstitialTimer.h"
#include "services/monetisation/QvAdManager.h"
#include "services/monetisation/QvAnalytics.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/LivesManager.h"
#include "state/PlayerProfiler.h"
#include "state/PropUtil.h"
#include "tests/dialogs/ViewsFixture.h"
#include "tests/support/EventLog.h"
#include "tests/support/Hooks.h"

namespace test {

class MonetisationFixture : public ViewsFixture {
protected:
    test::HookReset hookReset;
    // Products: premium (unlimited lives), five shields, a gift of lives,
    // shields and a levitate, and a product whose gift has no row.
    static constexpr int kPremiumProduct = 14;
    static constexpr int kShieldProduct = 3;
    static constexpr int kGiftProduct = 20;
    static constexpr int kBrokenGiftProduct = 21;

    void SetUp() override {
        ViewsFixture::SetUp();
        engine::PlayerPrefs::DeleteAll();
        platform::Desktop::Reset();
        PutRows(TextRows());
        PutRows(ItemRows());
        PutRows(ProductRows());
        PutRows(GiftRows());
        ResetProcessState();
        game::InstallServicesMonetisation();
        game::NativeUtils::Instance();
        engine::Application::SetInternetReachability(engine::Reachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        ResetProcessState();
        engine::Application::SetInternetReachability(engine::Reachability::ReachableViaLocalAreaNetwork);
        platform::Desktop::Reset();
        engine::PlayerPrefs::DeleteAll();
        ViewsFixture::TearDown();
    }

    static void ResetProcessState() {
        game::ADUtils::ResetForTests();
        game::IAPManager::ResetForTests();
        game::TabrelUtils::ResetForTests();
        game::InterstitialTimer::ResetForTests();
        game::QvAdManager::ResetForTests();
        game::QvAnalytics::ResetForTests();
        game::NativeUtils::ResetForTests();
        game::NativeUtils::m_IsEnable = true;
        game::PropUtil::ResetForTests();
        game::PlayerProfiler::ResetForTests();
        game::LivesManager::ResetForTests();
        game::Singleton<game::DataModuleManager>::GetSingleton().Clear();
    }

    // The calls made on one class of the phone's side, as "method(args)".
    static std::vector<std::string> CallsOf(std::string_view cls) {
        std::vector<std::string> calls;
        for (const auto& call : platform::Desktop::calls())
            if (call.cls == cls)
                calls.push_back(call.method + "(" + platform::Bridge::FormatArgs(call.args) + ")");
        return calls;
    }
    // The analytics rows handed over, as "table row".
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const auto& call : platform::Desktop::calls()) {
            if (call.cls != "Analytics" || call.method != "reportTabrel" || call.args.size() < 2) continue;
            rows.push_back(std::get<std::string>(call.args[0]) + " " + std::get<std::string>(call.args[1]));
        }
        return rows;
    }

    // The nonce of the last purchase asked of the pay side.
    static std::string LastNonce() {
        for (auto call = platform::Desktop::calls().rbegin(); call != platform::Desktop::calls().rend();
             ++call)
            if (call->cls == "Pay" && call->method == "pay") return std::get<std::string>(call->args[2]);
        return {};
    }
    // The pay side's answer to a purchase ("success", or anything else for
    // a failure).
    static void PayAnswer(const std::string& nonce, const std::string& product, const std::string& status) {
        game::NativeUtils::Instance()->gameObject()->SendMessage(
            "onPayCallback",
            R"({"nonce":")" + nonce + R"(","productId":")" + product + R"(","status":")" + status + R"("})");
    }

    static std::pair<int, int> Raised(game::LocalMessageType id, int payload = -1) {
        return EventLog::Entry(id, payload);
    }

    // A screen that receives advert outcomes, recording them with the
    // pending scene it saw.
    struct Receiver : game::ViewModule, game::IAdsReceiver {
        std::string name;
        std::vector<std::string> outcomes;
        explicit Receiver(std::string name_) : name(std::move(name_)) {}
        std::string GetName() override { return name; }
        void SubscribeEvents(game::EventSystem&) override {}
        void HandleEvent(const game::EventObject&) override {}
        engine::Ref<engine::GameObject> OnCreate() override { return engine::GameObject::Create(name); }
        void OnOpen() override {}
        void OnClose() override {}
        void Ads_Call_Success(int scene) override {
            outcomes.push_back("success " + std::to_string(scene) + " pending " +
                               std::to_string(game::ADUtils::m_RewardType));
        }
        void Ads_Call_Failure(int scene) override { outcomes.push_back("failure " + std::to_string(scene)); }
        void Image_Call_Success(int scene) override { outcomes.push_back("image " + std::to_string(scene)); }
    };
    std::shared_ptr<Receiver> Register(const std::string& name) {
        auto receiver = std::make_shared<Receiver>(name);
        views.RegisterViewModule(receiver);
        return receiver;
    }

    // The advert side's answer to the bridge object.
    static void Answer(const std::string& text) {
        game::NativeUtils::Instance()->gameObject()->SendMessage("OnADCallbackMessage", text);
    }

    std::string ToastText() const {
        return toast->mLabelContent ? toast->mLabelContent->text() : std::string();
    }

    static std::vector<game::Language_languagetable> TextRows() {
        std::vector<game::Language_languagetable> rows;
        std::vector<int> ids(std::begin(kTextIds), std::end(kTextIds));
        ids.insert(ids.end(),
                   {46, 470, 485, 3001, 3002, 3003, 3004, 3005, 3006, 3007, 3008, 3010, 3011, 10011});
        for (int id : ids) {
            game::Language_languagetable row;
            row.id = id;
            // The offers' amounts show what they were filled with.
            row.chinesesimplified =
                "t" + std::to_string(id) + (id >= 3002 && id < 4000 && id != 3004 ? ":{0}" : "");
            rows.push_back(row);
        }
        return rows;
    }
    static std::vector<game::Prop_prop> ItemRows() {
        return {ItemRow(1, "prop_ball", 5), ItemRow(2, "prop_infinite", 0), ItemRow(3, "prop_shield", 1),
                ItemRow(16, "prop_levitate", 0)};
    }
    static std::vector<game::Prop_product> ProductRows() {
        auto row = [](int id, int prop, int count, int gift, const std::string& store, int sence,
                      const std::string& price) {
            game::Prop_product product;
            product.id = id;
            product.prop_id = prop;
            product.count = count;
            product.gift_id = gift;
            product.product_id_android = store;
            product.sence = sence;
            product.default_price = price;
            return product;
        };
        return {row(kPremiumProduct, 2, 1, -1, "rb.infinite", 86, "$4.99"),
                row(kShieldProduct, 3, 5, -1, "rb.shield5", 12, "$0.99"),
                row(kGiftProduct, 0, 0, 7, "rb.gift", 30, "$1.99"),
                row(kBrokenGiftProduct, 0, 0, 99, "rb.broken", 31, "$2.99")};
    }
    static std::vector<game::Prop_gift> GiftRows() {
        game::Prop_gift gift;
        gift.id = 7;
        gift.prop_1 = 1;
        gift.count_1 = 10;
        gift.prop_2 = 3;
        gift.count_2 = 2;
        gift.prop_3 = -1;
        gift.prop_4 = 16;
        gift.count_4 = 1;
        gift.prop_5 = -1;
        return {gift};
    }
};

}  // namespace test
