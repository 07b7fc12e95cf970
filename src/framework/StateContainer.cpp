/*
 * Keeps states under the names they report; which one is current is tracked by shared pointer, not
 * by name.
 */
#include "framework/StateContainer.h"

namespace game {

void StateContainer::RegisterState(std::shared_ptr<State> state) {
    if (!state) return;
    std::string name = state->GetName();
    Register(name, std::move(state));
}

void StateContainer::UnRegisterState(const std::shared_ptr<State>& state) {
    if (state) UnRegister(state->GetName());
}

void StateContainer::UnRegisterStateByName(const std::string& name) {
    UnRegister(name);
}

void StateContainer::ActiveState(const std::string& name) {
    auto next = GetByKey(name);
    if (!next) return;
    next->OnEnter();
    if (m_currentState) m_currentState->OnExit();
    m_currentState = std::move(next);
}

bool StateContainer::Equals(const std::string& name) const {
    auto state = GetByKey(name);
    // Compares pointers, so once another state has replaced the current one under its name, this
    // is false.
    return state && state == m_currentState;
}

}  // namespace game
