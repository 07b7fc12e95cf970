/*
 * Works out a camera z from the screen's aspect ratio and, separately, pushes the camera along z
 * in the two horizontal states by an amount the view mode selects. The ratio path leaves its
 * result in curZPos, which later calls can return again. On the push path, getFixPos hands back an
 * adjusted position, while moveCameraLogic blends one and writes it to the main camera itself.
 */
#include "scene_helpers/QvFixIphoneScreenScale.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "framework/QvLog.h"
#include "framework/QvTest.h"
#include "framework/StringBuffer.h"
#include "state/GameManagerShared.h"

namespace game {

namespace {
const char* const fixLogMessage = "修正镜头逻辑";

// Without a QvTest instance the mode is 0, which has no push.
int ViewMode() {
    const auto test = QvTest::Instance();
    return test ? test->visualType : 0;
}

// The view mode's push along z; none for a mode without one.
std::optional<float> ViewModePush(int viewMode) {
    if (viewMode == 1) return 1.1f;
    if (viewMode == 2) return 0.8f;
    return std::nullopt;
}

bool IsHorizontalView(shared::CameraControl::CameraState state) {
    return state == shared::CameraControl::CameraState::Horizontally_Start ||
           state == shared::CameraControl::CameraState::Horizontally_End;
}
}  // namespace

void QvFixIphoneScreenScale::ReadScreen() {
    width = engine::Screen::width();
    height = engine::Screen::height();
    // The casts keep the fraction: 1080 by 1920 gives 0.5625, where integer division would give 0.
    whscale = static_cast<float>(width) / static_cast<float>(height);
}

float QvFixIphoneScreenScale::fixCameraLogic() {
    ReadScreen();
    const bool log = QvLog::LOG_FIX_CAMERA;
    StringBuffer sb;
    if (log) {
        sb.append("默认宽高比" + engine::text::FormatFloat(defaultWHScale));
        sb.append("当前宽高比" + engine::text::FormatFloat(whscale));
    }
    // A zero height gives no ratio below the reference: the last answer.
    if (!(whscale < defaultWHScale)) {
        if (log) engine::Log::Error(sb.getMessage());
        return curZPos;
    }
    // For a positive ratio the factor is above 1 here, since whscale is below the reference. With
    // a reference of 0.5 and a current ratio of 0.4 it is 1.25, and fixAddValue is added before
    // defaultZPos scales the sum.
    const float factor = defaultWHScale / whscale;
    float distance = (factor + fixAddValue) * defaultZPos;
    if (log) {
        sb.appendOfColorRed("比默认宽高比小");
        sb.append("比当前宽高比大" + engine::text::FormatFloat(factor) + "倍");
        sb.append("额外增加的值");
        sb.append("放大后z值为" + engine::text::FormatFloat(distance));
    }
    if (distance > maxZPos) {
        distance = maxZPos;
        // The label reads 5 whatever the cap holds.
        if (log) sb.appendOfColorRed("修正为5");
    }
    // Stored after the cap, so a later call that returns early gives back the limited value.
    curZPos = distance;
    if (log) engine::Log::Error(sb.getMessage());
    return distance;
}

void QvFixIphoneScreenScale::updateLogic() {
    ReadScreen();
    if (fixCamera) fixCameraLogic();
}

engine::Vector3 QvFixIphoneScreenScale::moveCameraLogicOfFix(engine::Vector3 lilliputPos) {
    // The position is a by-value copy, so the caller's vector keeps its z.
    if (const auto push = ViewModePush(ViewMode())) lilliputPos.z += *push;
    return lilliputPos;
}

engine::Vector3 QvFixIphoneScreenScale::getFixPos(shared::CameraControl::CameraState mCameraState,
                                                  engine::Vector3 lilliputPos) {
    if (QvLog::LOG_FIX_CAMERA) engine::Log::Error(fixLogMessage);
    if (!IsHorizontalView(mCameraState)) return lilliputPos;
    return moveCameraLogicOfFix(lilliputPos);
}

void QvFixIphoneScreenScale::moveCameraLogic(shared::CameraControl::CameraState mCameraState,
                                             const engine::Ref<engine::Camera>& /*m_mainCamera*/,
                                             engine::Vector3 lilliputPos, float time) {
    if (QvLog::LOG_FIX_CAMERA) engine::Log::Error(fixLogMessage);
    if (!IsHorizontalView(mCameraState)) return;
    const int viewMode = ViewMode();
    engine::Vector3 target = lilliputPos;
    // Mode 0 still blends, towards the unpushed position; another mode without a push, such as 3,
    // leaves the camera untouched.
    if (const auto push = ViewModePush(viewMode))
        target.z += *push;
    else if (viewMode != 0)
        return;
    const auto manager = shared::GameManager::thisScript;
    if (!manager || !manager->m_mainCamera) return;
    // Start and End run the same path in opposite directions: at time 0.25 Start is a quarter of
    // the way to the target, End a quarter of the way back from it.
    const engine::Vector3 blended = mCameraState == shared::CameraControl::CameraState::Horizontally_Start
                                        ? engine::Vector3::Lerp(engine::Vector3(), target, time)
                                        : engine::Vector3::Lerp(target, engine::Vector3(), time);
    manager->m_mainCamera->transform()->SetLocalPosition(blended);
}

AspectRatio::AspectRatio(float desired)
    : m_desired(desired),
      m_current(static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height())),
      m_divider(m_desired / m_current),
      m_multiplier(m_current / m_desired) {}

}  // namespace game
