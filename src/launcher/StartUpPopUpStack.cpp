/*
 * Keeps one front screen name and a list of waiting names whose roots are inactive; Stack fills
 * both and close events drain them. Between calls the bus subscription stands exactly while
 * m_waiting holds something, so each path that empties the list must also unsubscribe.
 */
#include "launcher/StartUpPopUpStack.h"

#include <algorithm>

#include "framework/LocalMessageType.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"

namespace game {

namespace {
EventSystem& PopUpStackBus() {
    return Singleton<EventSystem>::GetSingleton();
}
}  // namespace

StartUpPopUpStack::StartUpPopUpStack() = default;

StartUpPopUpStack& StartUpPopUpStack::Get() {
    static StartUpPopUpStack stack;
    return stack;
}

void StartUpPopUpStack::Stack(const std::vector<std::string>& opened) {
    // Must come first: the list is filled from empty, and roots hidden by an earlier pass would
    // otherwise stay inactive.
    Release();
    for (const std::string& name : opened)
        if (Views().IsOpened(name)) m_waiting.push_back(name);
    if (m_waiting.empty()) return;
    m_front = m_waiting.back();
    m_waiting.pop_back();
    // A single open screen needs no hiding and no subscription.
    if (m_waiting.empty()) return;
    for (const std::string& name : m_waiting) Hide(name);
    // Listened to only while something waits.
    PopUpStackBus().SubscribeEvent(LocalMessageType::CC_CLOSE_VIEW, this);
}

void StartUpPopUpStack::HandleEvent(const EventObject& event) {
    if (static_cast<LocalMessageType>(event.m_eventId) != LocalMessageType::CC_CLOSE_VIEW) return;
    const auto closed = event.GetPayload<std::string>();
    if (!closed) return;
    // With A and B waiting under C, closing C shows B and makes it the front; had B closed
    // already, the loop would go on to A.
    if (*closed == m_front) {
        m_front.clear();
        // The next one under it that is still open comes to the front; one
        // closed while it waited only gets its root back.
        while (!m_waiting.empty() && m_front.empty()) {
            const std::string next = m_waiting.back();
            m_waiting.pop_back();
            Show(next);
            if (Views().IsOpened(next)) m_front = next;
        }
    } else if (auto it = std::find(m_waiting.begin(), m_waiting.end(), *closed); it != m_waiting.end()) {
        // The root is activated again here because, once the name has left the list, nothing else
        // in this class would undo Hide.
        m_waiting.erase(it);
        Show(*closed);
    } else {
        return;
    }
    if (m_waiting.empty()) PopUpStackBus().UnSubscribeEvent(LocalMessageType::CC_CLOSE_VIEW, this);
}

void StartUpPopUpStack::ResetForTests() {
    Release();
}

void StartUpPopUpStack::Release() {
    if (!m_waiting.empty()) PopUpStackBus().UnSubscribeEvent(LocalMessageType::CC_CLOSE_VIEW, this);
    for (const std::string& name : m_waiting) Show(name);
    m_waiting.clear();
    m_front.clear();
}

void StartUpPopUpStack::Show(const std::string& name) const {
    if (auto root = Views().GetViewGameObject(name)) root->SetActive(true);
}

void StartUpPopUpStack::Hide(const std::string& name) const {
    if (auto root = Views().GetViewGameObject(name)) root->SetActive(false);
}

}  // namespace game
