#pragma once
// The functions of the developer test menu (QvNodeOfVelkanUI), a component
// on the menu's object: their names, the captions of the six function
// buttons and the actions behind them.
//
//   0 "测试"  test buttons that only log
//   1 "广告"  advert tests (load and play rewarded and interstitial adverts,
//             the readiness text, a reset of the AdMob rewarded state)
//   2 "音乐"  music stop and the play flag back on
//   3 "优化"  the frame-time source, the ball-time log and the steering
//             factor (QvTest::buffTime, in steps of 0.05 although the
//             captions say 0.1)
//   4 "暂停"  the engine's time scale 0, or back to 1.25
//
// A press runs the action first and relabels afterwards, so the captions
// show the new state.

#include <string>
#include <vector>

#include "devtools/QvNodeOfVelkanUIInterface.h"

namespace game {

class StringBuffer;

class QvNodeOfVelkanUIInstantiate : public QvNodeOfVelkanUIInterface {
public:
    static constexpr int FT_TEST = 0;
    static constexpr int FT_AD = 1;
    static constexpr int FT_MUSIC = 2;
    static constexpr int FT_BALL_SPEED = 3;
    static constexpr int FT_PAUSE = 4;
    static constexpr float BuffTimeStep = 0.05f;
    static constexpr float ResumeTimeScale = 1.25f;

    // Set when the provider starts.
    static inline engine::Ref<QvNodeOfVelkanUIInstantiate> instance;

    engine::Ref<QvNodeOfVelkanUI> qvNode;
    engine::Ref<engine::GameObject> fun1, fun2, fun3, fun4, fun5, fun6;
    std::vector<engine::Ref<engine::GameObject>> funList;
    std::vector<std::string> funNames{"测试", "广告", "音乐", "优化", "暂停"};

    void Start() override;

    void setQvNode(QvNodeOfVelkanUI& menu) override;
    void initFunName() override;
    void setButtonLbl(const engine::Ref<engine::GameObject>& go, const std::string& name) override;
    // The button at that position of funList; nothing past its end.
    void setButtonLbl(int index, const std::string& name);
    void hideAll();
    void funLogic(int functionTypeIndex, int funIndex) override;
    void subRefreshAllBtnLogic(int functionTypeIndex, int funIndex) override;
    void setFunMessage(const StringBuffer& sb);

    // Relabels the buttons of a function on the provider that started last.
    static void refresh(int functionType);

private:
    void TestLogic(int funIndex);
    void AdLogic(int funIndex);
    void MusicLogic(int funIndex);
    void BallSpeedLogic(int funIndex);
    void PauseLogic(int funIndex);
};

}  // namespace game
