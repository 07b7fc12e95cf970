#pragma once
// The base of a timed item: an item that is free in a level while that
// level's count-down runs. It keeps at most one count-down per level and
// relays the count-downs' ticks, ends, stops and clears to the screens that
// subscribed to the item. A finished or cleared count-down is dropped; a
// stopped one is kept with the seconds it had left, so that the level's next
// start resumes there, whatever length that start asks for.

#include <any>
#include <cstdint>
#include <map>
#include <memory>

#include "framework/EventSystem.h"
#include "outcome/PropTime.h"

namespace game {

class Prop_prop;

// How an item is had in a world.
enum class PropUseState : int32_t { None = 0, Infinite = 1, Global = 2, Time = 3, Number = 4 };

// An item's answer for a world: its state, and with it the world's
// count-down (Time, a std::shared_ptr<PropTime>) or the item's count
// (Number, an int); nothing otherwise.
struct PropDataModel {
    PropUseState propUseState = PropUseState::None;
    std::any data;
};

// The payload of event 110: an item count changed.
struct ProprefreshData {
    static constexpr int Added = 1;
    static constexpr int Reduced = 2;
    int refreshState = Added;
    int propID = 0;
    int64_t count = 0;
};

class PropElementBase : public EventObserver {
public:
    ~PropElementBase() override;

    // The item table row of the item; none before InitItem or for an id
    // without a row.
    const Prop_prop* propData = nullptr;
    std::map<int, std::shared_ptr<PropTime>> propTimeWithLevelDic;
    // The item's subscribers.
    PropTimeCallbacks callbacks;
    // The level of the last started count-down; never reset.
    int currentTimelevel = -1;

    void InitItem(int id);
    virtual void RegisterMessage() = 0;
    virtual PropDataModel GetPropDataModel(int worldNumber, int smallWorldNumber) = 0;

    // Makes the level's count-down of `time` seconds when it has none, then
    // starts it with its own length (which a stop left at the seconds it had).
    void StartPropCountDown(int level, int64_t time);
    void StopPropCountDown(int level);
    void ClearPropCountDown(int level);
    // Drops every count-down without telling anyone.
    void ClearAllPropCountDown();
    std::shared_ptr<PropTime> GetPropItem(int level, int smallLv) const;
    int GetCurrentLevel() const { return currentTimelevel; }
    // Adds an unstarted count-down, not relayed, when the level has none.
    void SetPropTimeWithLevel(int level, int smalllevel, int64_t time);

    PropTimeSubscription ADDDelegate(const PropTimeHandlers& handlers) {
        return callbacks.ADDDelegate(handlers);
    }
    void ReDelegate(PropTimeSubscription& subscription) { callbacks.ReDelegate(subscription); }

private:
    void Connect(PropTime& propTime);
    void Drop(int level);
    void OnSecond(int level, int64_t time);
    void OnFinish(int level);
    void OnStop(int level, int64_t time);
    void OnClear(int level);

    // The relay's subscription on each count-down.
    std::map<int, PropTimeSubscription> m_relays;
};

}  // namespace game
