#pragma once
// The load state of one kind of advert at a provider: nothing asked, loading
// or ready, and when it last changed. A record item of the framework's keyed
// record systems (its key is the advert kind).

#include <cstdint>
#include <optional>
#include <string>

#include "framework/records/ABS_SystemItemData.h"

namespace game {

class AD_Sta_Item : public ABS_SystemItemData {
public:
    enum class Sta { Null, Loading, Ready };

    AD_Sta_Item() = default;
    explicit AD_Sta_Item(std::string key) : m_key(std::move(key)) {}

    Sta sta = Sta::Null;
    // When the state last changed, milliseconds since 1970 (UTC); 0 before
    // the first change.
    int64_t staTime = 0;

    // Marks the advert as loading, now.
    void setStaLoading();
    void setStaReady();
    void setStaNull();
    bool isReady() const { return sta == Sta::Ready; }

    std::optional<std::string> getKey() const override { return m_key; }
    // "<key> : <state>", and " since <time>" once the state has changed.
    std::string getMessage() const override;

private:
    void Set(Sta state);

    std::string m_key;
};

}  // namespace game
