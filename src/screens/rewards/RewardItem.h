#pragma once
// The reward icon: one RewardData as an icon from the atlas its item id
// belongs to, with its count "X{0}". Its references and colours are set in
// the template "Prefab/UI/rewardItem"; callers make it from there, call
// SetItemData, parent it and set its scale to 1.

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screens/rewards/RewardData.h"

namespace game {

class RewardItem : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "Prefab/UI/rewardItem";

    engine::Ref<ui::Sprite> m_RewardIcon;
    // The premium mark over the icon, shown for item 2 only.
    engine::Ref<ui::Sprite> m_RewardIconUn;
    engine::Ref<ui::Label> m_RewardLabel;
    engine::Asset<ui::Atlas> ShopAtlas;
    engine::Asset<ui::Atlas> RoleAtlas;
    engine::Asset<ui::Atlas> LeaderboardAtlas;
    engine::Ref<ui::Sprite> mBg;
    engine::Asset<ui::Atlas> GameAtlas;
    // Eight hex digits, red, green, blue, alpha.
    std::string mColor = "28C3CAFF";    // the tint of leaderboard icons
    std::string mBgColor = "8E5402FF";  // the background of a first-place reward

    // Roles (101-999) take the role atlas; 1001 and up the leaderboard atlas
    // with its tint, except 100000 (the game atlas); 99 and below the shop
    // atlas, except 6 (the game atlas). Ids 100 and 1000 keep the
    // template's atlas. A count of 0 hides the label.
    void SetItemData(const RewardData& data);
    void SetBgColor();

    // One icon made from the template under the holder, showing the reward,
    // at scale 1, with the first-place background when asked. The holder's
    // grid, when it has one, is laid out again. None, logged, without the
    // template.
    static engine::Ref<RewardItem> Create(const engine::Ref<engine::GameObject>& holder,
                                          const RewardData& data, bool firstPlace);
};

}  // namespace game
