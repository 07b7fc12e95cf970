#pragma once
// Named application states and the container that switches between them.
// The new state enters before the old one exits.

#include <memory>
#include <string>
#include <string_view>

#include "framework/RegisterAble.h"

namespace game {

class State {
public:
    virtual ~State() = default;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual std::string GetName() = 0;
};

struct StatesNames {
    static inline const std::string Game = "GameState";
    static inline const std::string Menu = "MenuState";
};

class StateContainer : public RegisterAble<std::string, std::shared_ptr<State>> {
public:
    // Under the state's name; a second state of that name replaces the first.
    void RegisterState(std::shared_ptr<State> state);
    // The current state stays current even when it is unregistered.
    void UnRegisterState(const std::shared_ptr<State>& state);
    void UnRegisterStateByName(const std::string& name);

    // An unknown name changes nothing. Activating the current state again
    // calls its OnEnter and then its OnExit.
    void ActiveState(const std::string& name);

    template <class T>
    std::shared_ptr<T> GetState(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(GetByKey(name));
    }

    bool Equals(const State* state) const { return m_currentState && m_currentState.get() == state; }
    // False for a name that is not registered.
    bool Equals(const std::string& name) const;

    const std::shared_ptr<State>& CurrentState() const { return m_currentState; }

protected:
    std::shared_ptr<State> m_currentState;
};

}  // namespace game
