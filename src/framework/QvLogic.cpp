/*
 * Logs the follow-item flag at start and hides nodes by moving and shrinking them.
 */
#include "framework/QvLogic.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace game {

void QvLogic::Start() {
    engine::Log::Developer(engine::LogSeverity::Error,
                           std::string("跟随镜头逻辑") + (FOLLOW_ITEM_LOGIC ? "True" : "False"));
}

void QvLogic::HideFunction(const engine::Ref<engine::GameObject>& node, std::string_view text) {
    if (!node) {
        engine::Log::Error("不显示的功能 为空");
        return;
    }
    // The node is never deactivated here: zero scale and a far local position, relative to its
    // parent, take it out of view.
    node->transform()->SetLocalScale(engine::Vector3(0, 0, 0));
    node->transform()->SetLocalPosition(engine::Vector3(1000000, 0, 0));
    if (!text.empty())
        engine::Log::Error("隐藏功能" + std::string(text));
    else
        engine::Log::Error("不显示功能" + node->name);
}

}  // namespace game
