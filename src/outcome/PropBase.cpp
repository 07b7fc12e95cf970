/*
 * Moves an item through its trigger states: entering passes straight on to staying, OnUpdate adds
 * up frame time there, and reaching the duration switches to the exit state, which ends the
 * counting.
 */
#include "outcome/PropBase.h"

#include <string>

#include "engine/core/Time.h"
#include "outcome/PropManager.h"

namespace game {

void PropBase::SwitchPropState(PropState state) {
    m_state = state;
    PropManager::RefreshViewForProp(GetName(), state);
    switch (state) {
        case PropState::Reste:
            m_time = 0;
            OnRest();
            break;
        case PropState::Using:
            m_time = 0;
            OnUsing();
            break;
        case PropState::TriggerEnter:
            m_time = 0;
            OnEnterTrigger();
            SwitchPropState(PropState::TriggerStay);
            break;
        case PropState::TriggerStay:
            break;
        case PropState::TriggerExit:
            OnExitTrigger();
            m_time = 0;
            break;
    }
}

void PropBase::OnUpdate() {
    if (m_state != PropState::TriggerStay) return;
    m_time += engine::Time::delta();
    OnStayTrigger();
    PropManager::RefreshViewForProp(GetName(), PropState::TriggerStay);
    // Tested after the stay hook and report, so even a zero duration gets one stay step before the
    // exit.
    if (m_time >= m_duration) SwitchPropState(PropState::TriggerExit);
}

}  // namespace game
