#pragma once
// The collection activity's gift screen (template "Prefab/UI/PresentGiftUI")
// and its confirmation (template "Prefab/UI/ReceiveCollectionRewardUI"). The
// gift screen lights the boxes the collectibles reach (50, 100, 200), opens a
// box once for its items (the high box gives role 106, or items when the
// role is owned), sells collectibles (product 1013) and leads to level 35;
// the confirmation shows what the box held.

#include <string>

#include "engine/core/GameObject.h"
#include "screen_registry/ViewModule.h"
#include "screen_registry/ViewTools.h"
#include "state/PresentGiftDataModuleShared.h"

namespace game {

class PresentGiftMono;

class ReceiveCollectionRewardViewModule : public ViewModule {
public:
    enum class EGiftType { low = 0, medium = 1, medium_cn = 2, high = 3, high_with_ball = 4 };
    static constexpr const char* kTemplatePath = "Prefab/UI/ReceiveCollectionRewardUI";

    EGiftType type = EGiftType::low;

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnClickBtn();

private:
    engine::Ref<engine::GameObject> mGo;
    ViewTools::GameObjectsByName mObjects;
};

class PresentGiftViewModule : public ViewModule, public shared::PresentGiftViewModule {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/PresentGiftUI";
    static constexpr int kProduct = 1013;

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    // Lights the boxes the collectibles reach, or shows them opened.
    void SetGiftClickState();
    void OnClickClose();
    void OnClickFree();
    void OnClickLowGift();
    void OnClickMediumGift();
    void OnClickHighGift();
    void OnClickPurchase();
    void OnClickFAQ();

    PresentGiftMono* Mono() const;

    // One gift box: its widgets, what it needs and gives (in the file).
    struct Box;

private:
    void SetBox(const Box& box);
    void OpenBox(const Box& box);
    void PaySuccess();
    engine::Ref<engine::GameObject> Get(std::string_view name) const;

    engine::Ref<engine::GameObject> mGo;
    ViewTools::GameObjectsByName mObjects;
};

}  // namespace game
