#pragma once
// The continue offer after a failed small-level run ("SmallResurrectionViewModule",
// template "Prefab/UI/SmallResurrectionUI"): a rewarded advert (scene 32)
// resumes the run in place and gives back one life, or in an unfinished
// tower world without infinite colour balls one colour ball while the count
// is below the cap. Giving up opens the main result screen, or the
// colour-ball offer in an unfinished tower world with no ball left.
//
// Widgets by name: "close", "btn_bg" with "ButtonNameLabel", "label_title"
// (the plain title), "TowerLabel" holding "label_title_Tower" and
// "label_title_Content" (the colour-ball title).

#include "screens/modes/SmallLevelScreen.h"
#include "services/monetisation/IAdsReceiver.h"

namespace game {

class SmallResurrectionViewModule : public SmallLevelScreen, public IAdsReceiver {
public:
    bool IsTower = false;
    bool mIsOpen = false;

    SmallResurrectionViewModule();
    void OnOpen() override;
    void OnClose() override;

    void OnClickAD();
    void OnClickClose() { OnCloseEsc(); }
    // Giving up, by the close button or the back key of a run.
    void OnCloseEsc();
    void Ads_Call_Success(int scene) override;
    void Ads_Call_Failure(int scene) override;

    // The analytics codes of the current run: the advert scene code (60 a
    // big level's small level, 61 a big level whole, 62 a tower's small
    // level, 63 a tower whole) and the pop-up code (17 a small level, 18 a
    // whole world).
    int AdsScene() const;
    static int PopState();

protected:
    void Bind() override;

private:
    // The tower world is not finished and its colour balls are not infinite:
    // the death cost a colour ball.
    bool SpendsColourBalls() const;
    void PopsRow(int action) const;
};

}  // namespace game
