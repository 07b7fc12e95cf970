#pragma once
// The HUD's revive-item button: what the revive heart offers in this world.
// Nothing (None), free revives without limit ("∞"), a grant over every world
// counting down to its end (Global, "hh:mm:ss"), the world's running revive
// count-down ("mm:ss", the minutes wrapping at 60), or an offer to get one
// (text 525 with the free marker; a tap opens the revive-activity screen).
// While the HUD is open it listens to the revive heart's count-downs.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "outcome/PropTime.h"

namespace game {

class MainViewPropFuHuoItem {
public:
    static constexpr int kOfferText = 525;
    static constexpr int64_t kCountDownSeconds = 300;
    static constexpr int kUnlimitedReviveHours = 2;
    static constexpr int kPlayPackageHours = 24;
    static inline const std::string kInfinite = "∞";

    // "mm:ss" of that many seconds, the minutes wrapping at 60.
    static std::string TimeText(int64_t seconds);

    MainViewPropFuHuoItem(engine::Ref<engine::GameObject> gameobj, engine::Ref<ui::Grid> grid);
    ~MainViewPropFuHuoItem();
    MainViewPropFuHuoItem(const MainViewPropFuHuoItem&) = delete;
    MainViewPropFuHuoItem& operator=(const MainViewPropFuHuoItem&) = delete;

    engine::Ref<engine::GameObject> gameobj;
    engine::Ref<ui::Grid> grid;
    bool isShow = false;
    bool btnCanClick = true;
    engine::Ref<engine::GameObject> adfree;
    engine::Ref<ui::Label> label;

    void Open();
    void Init();
    void SetActive(bool active);
    void Destroy();
    void ADAction();
    void RefreshModel();
    void BtnClick();

private:
    bool CheckShow() const;
    void StopOtherTime();
    void SetGlobTime();
    void SetCaption(const std::string& text);
    void PropTimeSecondBlock(int level, int64_t time);
    void PropTimeFinishBlock(int level);

    PropTimeSubscription m_subscription;
};

}  // namespace game
