#include "screens/menu/LogoView.h"

#include "engine/Collider.h"
#include "engine/ui/Button.h"
#include "screens/menu/LoginViewModule.h"

namespace game {

namespace {
// The page's drag moves the strip once per touch.
constexpr float kDragThreshold = 0.5f;
}  // namespace

LogoView::LogoView(LoginViewModule& login, engine::Ref<engine::GameObject> logoForMove,
                   engine::Ref<engine::GameObject> tab)
    : m_login(login), m_logoForMove(std::move(logoForMove)), m_tab(std::move(tab)) {
    if (!m_logoForMove) return;
    auto dragArea = m_logoForMove->transform()->Find("LogoDrag");
    if (!dragArea) return;
    auto listener = ui::Listener::Get(dragArea->gameObject());
    auto moved = std::make_shared<bool>(false);
    listener->onPress = [moved](bool) { *moved = false; };
    listener->onDrag = [this, moved](engine::Vector2 delta) {
        if (*moved || delta.x > -kDragThreshold) return;
        *moved = true;
        m_login.MoveTo(m_login.m_currentKey + 1, true, 0.5f, false);
    };
}

void LogoView::EnableAllColliders(bool enable) {
    if (!m_logoForMove) return;
    for (const auto& collider : m_logoForMove->GetComponentsInChildren<engine::Collider>(true))
        collider->enabled = enable;
}

}  // namespace game
