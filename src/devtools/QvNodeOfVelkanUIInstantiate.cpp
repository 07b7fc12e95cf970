/*
 * Supplies the test menu with its function names, captions and actions. The menu calls setQvNode
 * and initFunName once it has found its buttons, and afterwards reaches the functions through
 * funLogic for a press or subRefreshAllBtnLogic for a redraw. Both lead to one method per function
 * type, where a button index of -1 means setting the captions and 0 or more means running that
 * button's action. Captions go back through the menu, which also shows the button.
 */
#include "devtools/QvNodeOfVelkanUIInstantiate.h"

#include <memory>

#include "devtools/Install.h"
#include "devtools/QvNodeOfVelkanUI.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "framework/QvLog.h"
#include "framework/QvTest.h"
#include "framework/StringBuffer.h"
#include "run/MusicPlayer.h"
#include "services/monetisation/QvAdManager.h"

ENGINE_COMPONENT(game::QvNodeOfVelkanUIInstantiate, "QvNodeOfVelkanUIInstantiate") {}

namespace game {

namespace {
// The captions of a function's buttons, in order; the buttons past them
// stay hidden.
using Captions = std::vector<std::string>;
}  // namespace

// Until this has run, the static refresh finds no instance and does nothing.
void QvNodeOfVelkanUIInstantiate::Start() {
    instance = engine::Ref<QvNodeOfVelkanUIInstantiate>(this);
}

void QvNodeOfVelkanUIInstantiate::setQvNode(QvNodeOfVelkanUI& menu) {
    qvNode = engine::Ref<QvNodeOfVelkanUI>(&menu);
    fun1 = menu.fun1;
    fun2 = menu.fun2;
    fun3 = menu.fun3;
    fun4 = menu.fun4;
    fun5 = menu.fun5;
    fun6 = menu.fun6;
    // Keeps the order fun1 to fun6, so a caption's index here equals the button index that a press
    // reports.
    for (const auto& button : menu.FunctionButtons()) funList.push_back(button);
}

void QvNodeOfVelkanUIInstantiate::initFunName() {
    if (qvNode) qvNode->setFunName(funNames);
}

void QvNodeOfVelkanUIInstantiate::setButtonLbl(const engine::Ref<engine::GameObject>& go,
                                               const std::string& name) {
    if (qvNode) qvNode->setButtonLbl(go, name);
}

// An index outside the list is ignored without a log.
void QvNodeOfVelkanUIInstantiate::setButtonLbl(int index, const std::string& name) {
    if (index < 0 || index >= static_cast<int>(funList.size())) return;
    setButtonLbl(funList[static_cast<size_t>(index)], name);
}

void QvNodeOfVelkanUIInstantiate::hideAll() {
    for (const auto& button : {fun1, fun2, fun3, fun4, fun5, fun6})
        if (button) button->SetActive(false);
}

// The first pass runs the action but leaves the buttons hidden, because hideAll precedes it and
// the actions set no captions. The second pass brings them back, with captions that already
// reflect what the action changed.
void QvNodeOfVelkanUIInstantiate::funLogic(int functionTypeIndex, int funIndex) {
    subRefreshAllBtnLogic(functionTypeIndex, funIndex);
    subRefreshAllBtnLogic(functionTypeIndex, -1);
}

void QvNodeOfVelkanUIInstantiate::subRefreshAllBtnLogic(int functionTypeIndex, int funIndex) {
    // Hiding first means that just the buttons given a caption afterwards are visible: the music
    // function shows two of the six, and an unknown function type shows none.
    hideAll();
    engine::Log::Error("subRefreshAllBtnLogic" + std::to_string(functionTypeIndex));
    switch (functionTypeIndex) {
        case FT_TEST:
            TestLogic(funIndex);
            break;
        case FT_AD:
            AdLogic(funIndex);
            break;
        case FT_MUSIC:
            MusicLogic(funIndex);
            break;
        case FT_BALL_SPEED:
            BallSpeedLogic(funIndex);
            break;
        case FT_PAUSE:
            PauseLogic(funIndex);
            break;
        default:
            break;
    }
}

void QvNodeOfVelkanUIInstantiate::setFunMessage(const StringBuffer& sb) {
    if (qvNode) qvNode->setFunMessage(sb);
}

// Passes -1 as the button, so captions are redrawn and no action runs.
void QvNodeOfVelkanUIInstantiate::refresh(int functionType) {
    if (instance) instance->funLogic(functionType, -1);
}

// The message is set on the caption pass as well as on a press, so it appears as soon as the
// function is chosen. Presses log by position: index 0 logs the first line and index 2 logs "2"; a
// number beyond the lines logs itself.
void QvNodeOfVelkanUIInstantiate::TestLogic(int funIndex) {
    StringBuffer sb;
    sb.append("按钮1 功能说明是");
    sb.append("xxc阿斯蒂芬asdf");
    setFunMessage(sb);
    static const Captions captions{"测试1", "测试2 ", "测试3 ", "测试4 ", "测试5 ", "测试6 "};
    static const Captions lines{"输出1", "输出2", "2", "3", "4", "5"};
    if (funIndex == -1) {
        for (size_t i = 0; i < captions.size(); ++i) setButtonLbl(static_cast<int>(i), captions[i]);
    } else if (funIndex >= 0 && funIndex < static_cast<int>(lines.size())) {
        engine::Log::Info(lines[static_cast<size_t>(funIndex)]);
    } else {
        engine::Log::Info(std::to_string(funIndex));
    }
}

void QvNodeOfVelkanUIInstantiate::AdLogic(int funIndex) {
    static const Captions captions{"加奖", "播将 ", "信息 ", "加插 ", "播插 ", "清播 "};
    // The manager is asked for on presses only, so merely drawing the captions does not call
    // Instance.
    auto ads = funIndex >= 0 ? QvAdManager::Instance() : engine::Ref<QvAdManager>();
    switch (funIndex) {
        case -1:
            for (size_t i = 0; i < captions.size(); ++i) setButtonLbl(static_cast<int>(i), captions[i]);
            return;
        case 0:
            engine::Log::Info("输出1");
            if (ads) ads->loadRewardVideo();
            return;
        case 1:
            if (ads) ads->showRewardVideo();
            return;
        case 2:
            if (ads) QvLog::Log(ads->getMessage());
            return;
        case 3:
            if (ads) ads->loadInsert();
            return;
        case 4:
            if (ads) ads->playInsertLogic();
            return;
        case 5: {
            QvLog::Log("清状态");
            // Only the AdMob provider keeps a rewarded state to reset.
            auto admob = ads ? std::dynamic_pointer_cast<QvAd_AdMob>(ads->adItem) : nullptr;
            // An empty manager also ends here, since admob is then null; ads can therefore be used
            // below without another check.
            if (!admob) return;
            admob->reward_prepare.setStaLoading();
            QvLog::Log(ads->getMessage());
            return;
        }
        default:
            engine::Log::Info(std::to_string(funIndex));
            return;
    }
}

// Indexes other than -1, 0 and 1 do nothing, which fits the two buttons it shows.
void QvNodeOfVelkanUIInstantiate::MusicLogic(int funIndex) {
    if (funIndex == -1) {
        setButtonLbl(0, "停止");
        setButtonLbl(1, "恢复");
    } else if (funIndex == 0) {
        MusicPlayer::setStopFlag();
    } else if (funIndex == 1) {
        MusicPlayer::setRePlayFlag();
    }
}

void QvNodeOfVelkanUIInstantiate::BallSpeedLogic(int funIndex) {
    auto test = QvTest::Instance();
    // Without the test object no caption is set, so the buttons stay hidden after hideAll.
    if (!test) return;
    StringBuffer sb;
    switch (funIndex) {
        case -1:
            // This caption and the one for button 3 show current values, so they change on the
            // redraw that follows a press. Button 3 displays buffTime, and pressing it sets the
            // value back to 1.
            setButtonLbl(0, test->useIOSTime ? "ios时间" : "安卓时间");
            setButtonLbl(1, "日志");
            setButtonLbl(2, "不日志");
            setButtonLbl(3, "加成" + engine::text::FormatFloat(test->buffTime));
            setButtonLbl(4, "加成0.1");
            setButtonLbl(5, "减少0.1");
            break;
        case 0:
            test->useIOSTime = !test->useIOSTime;
            break;
        case 1:
            QvLog::LOG_BALL_TIME = true;
            sb.append("显示日志");
            break;
        case 2:
            QvLog::LOG_BALL_TIME = false;
            sb.append("不显示日志");
            break;
        case 3:
            test->buffTime = 1;
            break;
        case 4:
            test->buffTime += BuffTimeStep;
            break;
        case 5:
            test->buffTime -= BuffTimeStep;
            break;
        default:
            break;
    }
    // Reached from every case, the caption pass included, so one press logs the state twice: after
    // the action and again after the redraw.
    sb.append("时间类型" + engine::text::FormatBool(test->useIOSTime) + " 日志 " +
              engine::text::FormatBool(QvLog::LOG_BALL_TIME));
    engine::Log::Error(sb.getMessage());
}

void QvNodeOfVelkanUIInstantiate::PauseLogic(int funIndex) {
    if (funIndex == -1) {
        setButtonLbl(0, "停");
        setButtonLbl(1, "恢复");
    } else if (funIndex == 0) {
        engine::Time::setScale(0);
    } else if (funIndex == 1) {
        // Resuming sets a fixed scale and does not bring back the one in force before the pause.
        engine::Time::setScale(ResumeTimeScale);
    }
}

void detail::LinkQvNodeOfVelkanUIInstantiate() {}

}  // namespace game
