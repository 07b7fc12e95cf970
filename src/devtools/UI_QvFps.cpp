/*
 * Copies the figures of the QvFps singleton into three labels on each frame. Start decides whether
 * the overlay is used: it shows the root, or hides it and disables the component so that Update
 * stops running.
 */
#include "devtools/UI_QvFps.h"

#include <string>

#include "devtools/Install.h"
#include "devtools/QvFps.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/io/ApplicationInfo.h"
#include "services/bridge/QvAndroid.h"

ENGINE_COMPONENT(game::UI_QvFps, "UI_QvFps") {
    type.Field("mainNode", &game::UI_QvFps::mainNode);
    type.Field("txt_curFps", &game::UI_QvFps::txt_curFps);
    type.Field("txt_timeFps", &game::UI_QvFps::txt_timeFps);
    type.Field("txt_avgFps", &game::UI_QvFps::txt_avgFps);
    type.Field("runUpdate", &game::UI_QvFps::runUpdate);
}

namespace game {

void UI_QvFps::Start() {
    if (QvAndroid::isShowQvNode()) {
        showFps();
        return;
    }
    hideFps();
    // Hiding the root alone would not stop Update if this component sits on an object outside that
    // root.
    enabled = false;
}

void UI_QvFps::Update() {
    if (!runUpdate) return;
    auto fps = QvFps::Instance();
    // Without a meter the labels keep their last text; the lookup is repeated on the next frame.
    if (!fps) return;
    if (txt_timeFps) txt_timeFps->SetText(std::to_string(fps->timeFps));
    if (txt_curFps) txt_curFps->SetText(std::to_string(fps->curFps));
    if (txt_avgFps)
        txt_avgFps->SetText(std::to_string(fps->avgFps) + "\r\ntar " +
                            std::to_string(engine::Application::targetFrameRate()));
}

void UI_QvFps::showFps() {
    if (mainNode) mainNode->SetActive(true);
}

void UI_QvFps::hideFps() {
    if (mainNode) mainNode->SetActive(false);
}

void detail::LinkUI_QvFps() {}

}  // namespace game
