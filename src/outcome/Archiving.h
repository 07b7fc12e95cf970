#pragma once
// The stored record of the checkpoint revive item: the revive props held,
// the day's buy offers shown and the resumes since the last world entry. The
// props data module of the store owns the one instance and passes it its
// events.

#include <string>
#include <string_view>

#include "framework/EventSystem.h"

namespace game {

// A stored item record.
class Props {
public:
    virtual ~Props() = default;
    virtual int PropCount() const = 0;
    virtual void SetPropCount(int count) = 0;
    virtual void Refresh() = 0;
    virtual void HandleEvent(const EventObject& eventObject) = 0;
};

class Archiving : public Props {
public:
    static constexpr int m_reviveMaxCount = 3;
    static constexpr int m_buyMaxCount = 2;
    static constexpr int m_propDefaultCount = 2;
    static constexpr int m_videoCount = 1;
    static constexpr int m_addCount_8 = 8;
    static constexpr int m_addCount_35 = 35;
    static constexpr int m_addCount_99 = 99;
    static constexpr std::string_view kPropCountKey = "User.Props.Data.Archiving.PropCount";
    static constexpr std::string_view kBuyCountKey = "User.Props.Data.Archiving.BuyCount";

    int PropCount() const override;
    void SetPropCount(int count) override;
    int BuyCount() const;
    void SetBuyCount(int count);
    bool IsHaveProp() const { return PropCount() > 0; }

    // On a new day the buy offers start again.
    void Refresh() override;
    void HandleEvent(const EventObject& eventObject) override;
    std::string ToString() const;

    int ReviveCount = 0;
    bool IsReviveUpperLimit = false;
    bool IsBuyUpperLimit = false;
};

}  // namespace game
