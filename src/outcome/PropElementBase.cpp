/*
 * Holds the count-downs of an item by level and passes their events on to the item's subscribers.
 * StartPropCountDown creates and connects a count-down, whose events then return through OnSecond,
 * OnFinish, OnStop and OnClear. Those handlers ignore a level that is no longer in the map, and
 * finishing or clearing removes the entry before subscribers hear of it.
 */
#include "outcome/PropElementBase.h"

#include <vector>

#include "state/PropUtil.h"

namespace game {

PropElementBase::~PropElementBase() {
    for (auto& [level, propTime] : propTimeWithLevelDic) {
        propTime->ClearTimeWithOUtCallBack();
        propTime->Destroy();
    }
}

void PropElementBase::InitItem(int id) {
    // Set before RegisterMessage, so an override can already read the item's row.
    propData = PropUtil::getItem(id);
    RegisterMessage();
}

void PropElementBase::Connect(PropTime& propTime) {
    // The handlers capture this object, so the subscription is kept by level for Drop to undo.
    m_relays[propTime.level] = propTime.ADDDelegate(
        {[this](int lv, int64_t time) { OnSecond(lv, time); }, [this](int lv) { OnFinish(lv); },
         [this](int lv, int64_t time) { OnStop(lv, time); }, [this](int lv) { OnClear(lv); }});
}

// Takes the level's count-down out of the map, unrelayed and unsubscribed.
void PropElementBase::Drop(int level) {
    const auto found = propTimeWithLevelDic.find(level);
    if (found == propTimeWithLevelDic.end()) return;
    // This copy keeps the count-down alive after the map entry is erased, until it is unsubscribed
    // and destroyed.
    const std::shared_ptr<PropTime> propTime = found->second;
    propTimeWithLevelDic.erase(found);
    if (auto relay = m_relays.find(level); relay != m_relays.end()) {
        propTime->ReDelegate(relay->second);
        m_relays.erase(relay);
    }
    propTime->Destroy();
}

void PropElementBase::StartPropCountDown(int level, int64_t time) {
    if (!propTimeWithLevelDic.contains(level)) {
        auto propTime = std::make_shared<PropTime>(level, time);
        propTimeWithLevelDic[level] = propTime;
        Connect(*propTime);
    }
    currentTimelevel = level;
    const std::shared_ptr<PropTime> propTime = propTimeWithLevelDic[level];
    // Starts with the stored time, not the argument: a 60-second count-down stopped with 20 left
    // resumes at 20 even if 60 is asked for again.
    propTime->StartTime(propTime->time);
}

void PropElementBase::StopPropCountDown(int level) {
    if (const auto propTime = GetPropItem(level, 0)) propTime->StopTime();
}

void PropElementBase::ClearPropCountDown(int level) {
    if (const auto propTime = GetPropItem(level, 0)) propTime->ClearTime();
}

void PropElementBase::ClearAllPropCountDown() {
    // The levels are copied first because Drop erases from the map, which would invalidate a loop
    // running over it.
    std::vector<int> levels;
    for (const auto& [level, propTime] : propTimeWithLevelDic) levels.push_back(level);
    for (const int level : levels) {
        if (const auto propTime = GetPropItem(level, 0)) {
            propTime->ClearTimeWithOUtCallBack();
            Drop(level);
        }
    }
    propTimeWithLevelDic.clear();
}

std::shared_ptr<PropTime> PropElementBase::GetPropItem(int level, int) const {
    const auto found = propTimeWithLevelDic.find(level);
    return found != propTimeWithLevelDic.end() ? found->second : nullptr;
}

void PropElementBase::SetPropTimeWithLevel(int level, int, int64_t time) {
    if (!propTimeWithLevelDic.contains(level))
        propTimeWithLevelDic[level] = std::make_shared<PropTime>(level, time);
}

void PropElementBase::OnSecond(int level, int64_t time) {
    if (propTimeWithLevelDic.contains(level)) callbacks.timeCallBackAc(level, time);
}

void PropElementBase::OnFinish(int level) {
    if (!propTimeWithLevelDic.contains(level)) return;
    // Dropped before the callback, so a subscriber that restarts the level gets a new count-down
    // that is not removed afterwards.
    Drop(level);
    callbacks.timeFinishCallBackAc(level);
}

void PropElementBase::OnStop(int level, int64_t time) {
    const auto propTime = GetPropItem(level, 0);
    if (!propTime) return;
    // The remaining seconds are saved before subscribers are told, so a restart from the callback
    // already resumes there.
    propTime->time = time;
    callbacks.timeStopCallBackAc(level, time);
}

void PropElementBase::OnClear(int level) {
    if (!propTimeWithLevelDic.contains(level)) return;
    Drop(level);
    callbacks.timeClearCallBackAc(level);
}

}  // namespace game
