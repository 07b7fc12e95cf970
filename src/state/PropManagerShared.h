#pragma once
// The shared half of the in-run item manager: the state of a run's items by
// name ("PropSnowManShield", "PropPassiveShield", "PropFloating",
// "PropPassiveFloating", ...), which the ball's jumps and the run's death
// handling ask and set. The items themselves belong to the run outcome,
// above the run, which answers through these hooks once it is installed;
// without it a run has no items, so none is in use and setting a state does
// nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace game {

// The state of a run item.
enum class PropState : int32_t { Reste = 0, Using, TriggerEnter, TriggerStay, TriggerExit };

namespace shared {

class PropManager {
public:
    static std::optional<PropState> GetState(std::string_view name) {
        return answers.GetStateSource ? answers.GetStateSource(name) : std::nullopt;
    }
    static bool Exists(std::string_view name) { return GetState(name).has_value(); }
    // In use: Using, TriggerEnter or TriggerStay.
    static bool IsUsing(std::string_view name) {
        const auto state = GetState(name);
        return state && (*state == PropState::Using || *state == PropState::TriggerEnter ||
                         *state == PropState::TriggerStay);
    }
    // Triggered: TriggerEnter or TriggerStay.
    static bool IsTriggered(std::string_view name) {
        const auto state = GetState(name);
        return state && (*state == PropState::TriggerEnter || *state == PropState::TriggerStay);
    }
    static bool IsArmed(std::string_view name) {
        return answers.IsArmedSource && answers.IsArmedSource(name);
    }
    static void SetState(std::string_view name, PropState state) {
        if (answers.SetStateHandler) answers.SetStateHandler(name, state);
    }
    static void AddProp(std::string_view name, float duration) {
        if (answers.AddPropHandler) answers.AddPropHandler(name, duration);
    }
    static void RemoveProp(std::string_view name) {
        if (answers.RemovePropHandler) answers.RemovePropHandler(name);
    }
    static void RemoveProps() {
        if (answers.RemovePropsHandler) answers.RemovePropsHandler(false);
    }
    static void RemovePropsExceptFloat() {
        if (answers.RemovePropsHandler) answers.RemovePropsHandler(true);
    }
    // Set all at once by InstallOutcome() (outcome/Install.h); until then each is empty and
    // its wrapper gives the default its comment names.
    struct Answers {
        // The item's state; none when the run has no item of that name.
        std::function<std::optional<PropState>(std::string_view name)> GetStateSource;
        // Switches the item to a state (TriggerEnter runs its trigger action at
        // once and moves it on to TriggerStay).
        std::function<void(std::string_view name, PropState state)> SetStateHandler;
        // The item is armed for this run (its mIsUseSheild flag).
        std::function<bool(std::string_view name)> IsArmedSource;
        // The roles and the snowman register and drop their passive items
        // ("PropPassiveShield", "PropPassiveFloating", "PropSnowManShield") by
        // name: a new item replaces one of that name and starts in Reste. Without
        // the run outcome nothing is registered.
        std::function<void(std::string_view name, float duration)> AddPropHandler;
        std::function<void(std::string_view name)> RemovePropHandler;
        // Drops every item; or every item but the levitate's "PropFloating".
        std::function<void(bool keepFloating)> RemovePropsHandler;
        // Once per frame: the time of every triggered prop runs on.
        std::function<void()> OnUpdateHandler;
    };
    static inline Answers answers;
    static void OnUpdate() {
        if (answers.OnUpdateHandler) answers.OnUpdateHandler();
    }
};

}  // namespace shared
}  // namespace game
