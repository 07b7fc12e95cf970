#pragma once
// The role screens over the monetisation fixture: every text id they show as
// "t<id>" (format texts keep their placeholders), and the reveal screen
// registered. One set of rows for the whole program, since the config
// registry reads each table once per process.

#include <memory>
#include <string>
#include <vector>

#include "framework/CoroutineManager.h"
#include "screens/rewards/RedeemPresentViewModule.h"
#include "tests/services/monetisation/MonetisationFixture.h"

namespace roles_test {

class RolesFixture : public test::MonetisationFixture {
protected:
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
        add(311, "got {0}");
        add(10047, "level 47");
        PutRows(texts);
        ResetReveal();
        views.RegisterViewModule(reveal);
    }
    void TearDown() override {
        ResetReveal();
        game::CoroutineManager::DestroyAllCoroutine();
        MonetisationFixture::TearDown();
    }
    static void ResetReveal() {
        using Reveal = game::shared::RedeemPresentViewModule;
        Reveal::m_ShowType = Reveal::ShowType::Reward;
        Reveal::unlockLevel = false;
        Reveal::callBack = nullptr;
    }
    bool Shown(const engine::Ref<engine::GameObject>& root, const std::string& name) const {
        auto object = game::ViewTools::GetObjectOf(game::ViewTools::CollectAllGameObjects(root), name);
        return object && object->activeInHierarchy();
    }

    std::shared_ptr<game::RedeemPresentViewModule> reveal = std::make_shared<game::RedeemPresentViewModule>();
};

}  // namespace roles_test
