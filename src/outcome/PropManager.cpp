#include "outcome/PropManager.h"

#include <vector>

#include "run/GameManager.h"

namespace game {

std::shared_ptr<PropBase> PropManager::GetProp(std::string_view name) const {
    const auto found = m_propBases.find(name);
    return found == m_propBases.end() ? nullptr : found->second;
}

bool PropManager::IsUsing(std::string_view name) const {
    const auto prop = GetProp(name);
    return prop && (prop->m_state == PropState::Using || prop->m_state == PropState::TriggerEnter ||
                    prop->m_state == PropState::TriggerStay);
}

bool PropManager::IsTrigger(std::string_view name) const {
    const auto prop = GetProp(name);
    return prop && (prop->m_state == PropState::TriggerEnter || prop->m_state == PropState::TriggerStay);
}

void PropManager::SwitchPropState(std::string_view name, PropState state) {
    // Held while it runs: its actions may replace it in the registry.
    if (const auto prop = GetProp(name)) prop->SwitchPropState(state);
}

void PropManager::RemoveProp(std::string_view name) {
    const auto found = m_propBases.find(name);
    if (found != m_propBases.end()) m_propBases.erase(found);
}

void PropManager::RemovePropsExceptFloat() {
    std::vector<std::string> names;
    for (const auto& [name, prop] : m_propBases)
        if (prop->GetName() != PropNames::PropFloating) names.push_back(name);
    for (const auto& name : names) RemoveProp(name);
}

void PropManager::OnUpdate() {
    // The items of this frame, held: a role's answer to a report may add or
    // remove items while they are stepped.
    std::vector<std::shared_ptr<PropBase>> props;
    props.reserve(m_propBases.size());
    for (const auto& [name, prop] : m_propBases) props.push_back(prop);
    for (const auto& prop : props) prop->OnUpdate();
}

void PropManager::RefreshViewForProp(std::string_view name, PropState state) {
    // GameManager.HandleProp: the role of the ball, when there is one.
    if (!GameManager::thisScript) return;
    const auto ball = GameManager::TheBall();
    if (!ball) return;
    if (const auto role = ball->Role()) role->HandleProp(name, state);
}

}  // namespace game
