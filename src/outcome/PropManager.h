#pragma once
// The run's in-run items by name, one per name, owned here: the run asks them
// at a hit or a fall and steps the triggered ones every run frame. What the
// ball and the run ask of it is its shared half, shared::PropManager
// (state/PropManagerShared.h), which InstallOutcome wires to the process's one
// manager (Singleton<PropManager>).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "outcome/PropBase.h"
#include "state/PropManagerShared.h"

namespace game {

class PropManager : public shared::PropManager {
public:
    // A new T registered under its name (replacing any item of that name),
    // with that duration; it starts in Reste and nothing is called on it.
    template <class T>
    std::shared_ptr<T> AddProp(float duration) {
        auto prop = std::make_shared<T>();
        prop->m_duration = duration;
        m_propBases[std::string(prop->GetName())] = prop;
        return prop;
    }
    template <class T>
    std::shared_ptr<T> GetProp() const {
        return std::dynamic_pointer_cast<T>(GetProp(T::Name));
    }
    std::shared_ptr<PropBase> GetProp(std::string_view name) const;

    // Using, TriggerEnter or TriggerStay; false without the item.
    bool IsUsing(std::string_view name) const;
    // TriggerEnter or TriggerStay; false without the item.
    bool IsTrigger(std::string_view name) const;
    void SwitchPropState(std::string_view name, PropState state);
    void RemoveProp(std::string_view name);
    void RemoveProps() { m_propBases.clear(); }
    // Drops every item but "PropFloating".
    void RemovePropsExceptFloat();
    // Steps every item once (the run calls it once per frame while a run is
    // started, not paused and not over).
    void OnUpdate();

    // Passes an item's state to the ball's role while a run's manager
    // exists; otherwise nothing.
    static void RefreshViewForProp(std::string_view name, PropState state);

    std::map<std::string, std::shared_ptr<PropBase>, std::less<>> m_propBases;
};

}  // namespace game
