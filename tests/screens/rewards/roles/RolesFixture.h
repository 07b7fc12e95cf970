#pragma once
// The role screens over the monetisation fixture: every text id they show as
// "t<id>" (format texts keep their placeholders), fourteen roles (type t:
// name text 500 + t, description "d{0}" under 600 + t but none for the
// basketball, sprite "role_<t>", strip place 10 t, price 10 t but none for
// the plain ball; items t + 99, trial key "test_<t>" of three trials, chance
// "5"), the role-fragment item, and the reveal screen registered. One set of rows for the whole program,
// since the config registry reads each table once per process.

#include <memory>
#include <string>
#include <vector>

#include "framework/CoroutineManager.h"
#include "screens/rewards/RedeemPresentViewModule.h"
#include "state/PreRunScreens.h"
#include "tests/services/monetisation/MonetisationFixture.h"
#include "tests/support/Hooks.h"

namespace roles_test {

class RolesFixture : public test::MonetisationFixture {
protected:
    test::HookReset hookReset;
    void SetUp() override {
        MonetisationFixture::SetUp();
        auto texts = TextRows();
        auto add = [&texts](int id, const std::string& text) {
            game::Language_languagetable row;
            row.id = id;
            row.chinesesimplified = text;
            texts.push_back(row);
        };
        for (int id : {451, 262, 258, 259, 105, 89, 90, 266, 312, 313, 110, 314, 315})
            add(id, "t" + std::to_string(id));
        for (int type = 1; type <= 14; ++type) {
            add(500 + type, "role" + std::to_string(type));
            add(600 + type, "d{0}");
        }
        add(311, "got {0}");
        add(430, "{0} of {1}");
        add(10047, "level 47");
        PutRows(texts);
        auto items = ItemRows();
        std::vector<game::Balls_ballMessage> messages;
        std::vector<game::Balls_ballsTable> balls;
        for (int type = 1; type <= 14; ++type) {
            items.push_back(ItemRow(type + 99, "prop_role_" + std::to_string(type)));
            game::Balls_ballMessage message;
            message.id = type;
            message.balltype = type;
            message.languageid = 500 + type;
            message.sublanguageid = type == 3 ? -1 : 600 + type;
            message.iconname = "role_" + std::to_string(type);
            message.sortid = 10 * type;
            message.unlocknum = type == 1 ? 0 : 10 * type;
            messages.push_back(message);
            game::Balls_ballsTable ball;
            ball.id = type;
            ball.probability = "5";
            ball.testkey = "test_" + std::to_string(type);
            ball.test_type = 1;
            ball.testnum = 3;
            ball.prop_id = type + 99;
            ball.sortid = type;
            balls.push_back(ball);
        }
        items.push_back(ItemRow(game::PropUtil::ID_ROLE_FRAG, "prop_role_frag"));
        for (int id : {1017, 1018, 1019}) items.push_back(ItemRow(id, "prop_sale_" + std::to_string(id)));
        PutRows(items);
        // The fragment packs: 1014-1016 regular (40, 80, 120), 1017-1019 on
        // sale (granting the sale items), 1020 (40), 1021 and 1022 (160).
        auto products = ProductRows();
        auto product = [&products](int id, int prop, int count, const std::string& price) {
            game::Prop_product row;
            row.id = id;
            row.prop_id = prop;
            row.count = count;
            row.gift_id = -1;
            row.product_id_android = "rb.p" + std::to_string(id);
            row.default_price = price;
            products.push_back(row);
        };
        product(1014, game::PropUtil::ID_ROLE_FRAG, 40, "$2");
        product(1015, game::PropUtil::ID_ROLE_FRAG, 80, "$4");
        product(1016, game::PropUtil::ID_ROLE_FRAG, 120, "$6");
        product(1017, 1017, 1, "$1");
        product(1018, 1018, 1, "$1.5");
        product(1019, 1019, 1, "$3");
        product(1020, game::PropUtil::ID_ROLE_FRAG, 40, "$0.99");
        product(1021, game::PropUtil::ID_ROLE_FRAG, 160, "$9.99");
        product(1022, game::PropUtil::ID_ROLE_FRAG, 160, "$4.99");
        PutRows(products);
        PutRows(messages);
        PutRows(balls);
        ResetReveal();
        ResetRoles();
        views.RegisterViewModule(reveal);
    }
    void TearDown() override {
        ResetReveal();
        ResetRoles();
        game::CoroutineManager::DestroyAllCoroutine();
        MonetisationFixture::TearDown();
    }
    static void ResetRoles() {
        using RoleFrag = game::shared::RoleFragCollectDataModule;
        RoleFrag::mOpenType = RoleFrag::EOpenType::None;
        RoleFrag::mDicMessage.clear();
    }
    static void ResetReveal() {
        using Reveal = game::shared::RedeemPresentViewModule;
        Reveal::m_ShowType = Reveal::ShowType::Reward;
        Reveal::unlockLevel = false;
    }
    bool Shown(const engine::Ref<engine::GameObject>& root, const std::string& name) const {
        auto object = game::ViewTools::GetObjectOf(game::ViewTools::CollectAllGameObjects(root), name);
        return object && object->activeInHierarchy();
    }

    std::shared_ptr<game::RedeemPresentViewModule> reveal = std::make_shared<game::RedeemPresentViewModule>();
};

}  // namespace roles_test
