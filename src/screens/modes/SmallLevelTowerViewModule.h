#pragma once
// The small-level tower (registered as "SmallLevelTowerViewModule"): the
// four tower worlds as rows of six small-level nodes, the colour balls with
// their refill countdown or the infinite mark, and the wobbling buy button.
// Opening resets the unfinished worlds when no colour ball is left, then
// refills the balls once an hour has passed since they ran out. The
// countdown's slot is shared with the difficulty-4 tower screen.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "screen_registry/ViewModule.h"
#include "screen_registry/ViewTools.h"

namespace game {

class SmallLevelTowerViewModule : public ViewModule {
public:
    static constexpr const char* kTemplate = "SmallLevelTowerUI";
    static constexpr const char* kRowTemplate = "Prefab/UI/SmallTowerItem";
    static constexpr const char* kNodeTemplate = "Prefab/UI/SmallLevelNode";

    float finshfA = 0.5f, finshbA = 1;
    float SelectionfA = 1, SelectionbA = 1;
    float unFinshfA = 0.35f, unFinshbA = 0.2f;
    float unFinshLockA = 0.4f;
    std::string mLabelColor = "4E78B1FF";
    int ItemSize = -262;

    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void RefreshUI();
    bool IsOpen() const { return static_cast<bool>(mGo); }

    // Sets every unfinished tower world's small levels 1-5 back to not passed
    // when no colour ball is left.
    static void CheckTowerSmallLv();
    // Fills the colour balls to the cap once an hour has passed since they
    // ran out.
    static void CheckAddBallByTime();
    static bool IsStartCountDown();
    static bool CheckCanClick(int world);

    void OnClickGetSmalllv(const std::string& objectName);
    void OnClickLevel(const std::string& objectName);
    void OnClickSmallLevel(const std::string& objectName);
    void OnClickBuy();
    void OnClickClose();

    // The world of a row or level picture: all the digits of its name. A
    // node: its last character is the small level, the digits of the rest
    // the world.
    static int WorldOfName(const std::string& name);
    static std::pair<int, int> NodeOfName(const std::string& name);

    engine::Ref<engine::GameObject> mGo;
    ViewTools::GameObjectsByName mObjects;

private:
    void StartCountDown();
    void SetPool();
    void SetTowerItem(const engine::Ref<engine::GameObject>& row, int index);
    void SetItemInfo(const engine::Ref<engine::GameObject>& node, int world, int n);
    void RefreshNode();
    void SetShake();
    engine::Routine Timing(float step);
    engine::Routine WaitForRot();
    void ShowCountDown();

    engine::Ref<engine::GameObject> mLevelListGroup;
    engine::Ref<engine::GameObject> TimeLabel, InfballSprite, BuySprite, BottonLabel;
};

}  // namespace game
