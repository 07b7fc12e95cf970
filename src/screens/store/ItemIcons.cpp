/*
 * Chooses a sprite name for an item id or a product. Single ids are matched first, then the role
 * and tie-in level ranges, and whatever remains gets the gift box with one warning per id.
 * Products are sorted by their gift first and reach the item lookup only when they carry none.
 */
#include "screens/store/ItemIcons.h"

#include <set>

#include "framework/Debuger.h"
#include "state/PropUtil.h"

namespace game::ItemIcons {

namespace {
constexpr const char* kGiftBox = "gift_box";
// The play package's gift row (Prop_gift): a day of unlimited revives and lives.
constexpr int kPlayPackageGift = 1;
// The first role's item id; role id r shows the role page's picture of
// its type r - 99 (type 1 is the plain ball every player owns).
constexpr int kFirstRole = PropUtil::ID_SHIELDBALL, kLastRole = 113;
constexpr int kFirstTieInLevel = PropUtil::ID_WYSTRA_REMIX, kLastTieInLevel = 2099;
}  // namespace

std::string SpriteOf(int propId) {
    switch (propId) {
        case PropUtil::ID_BALL:
            return "ball_1";
        case PropUtil::ID_INFINITE:
            return "infinite";
        case PropUtil::ID_SHIELD:
            return "shield_1";
        // Several ids may share a picture, so a sprite name cannot be turned back into an item id.
        case PropUtil::ID_KEY:
        case PropUtil::ID_UNLOCK_WYSTRA_BY_QUENNARD:
            return "key";
        case PropUtil::ID_FUHUO:
            return "fuhuo";
        case PropUtil::ID_SUPER_HEART:
            return "super_heart";
        case PropUtil::ID_UNLIMITED_REVIVE_FOR_TWO_HOURS:
        case PropUtil::ID_UNLIMITED_REVIVE_FOR_24_HOURS:
            return "unlimited_revive";
        case PropUtil::ID_UNLIMITED_BALL_FOR_24_HOURS:
            return "unlimited_ball";
        case PropUtil::ID_REVIVE_PRIVILEGE_FOR_14_DAYS:
            return "revive_privilege";
        case PropUtil::ID_DIAMOND:
            return "diamond";
        case PropUtil::ID_PLAYBOOK:
            return "ticket";
        case PropUtil::ID_INFINITE_CAIBALL:
            return "infinite_ball";
        case PropUtil::ID_PLAY_COLORBALL:
            return "buy_ball";
        case PropUtil::ID_LEVITATE:
            return "levitate";
        case PropUtil::ID_FRAGMENT:
        case PropUtil::ID_COLLECT_FRAGMENT:
            return "frag";
        case PropUtil::ID_ROLE_FRAG:
            return "role_frag";
        case PropUtil::ID_LEVEL_FRAG:
            return "level_frag";
        default:
            break;
    }
    // Role 113, the last one, gives "role_icon_14". The switch above runs first, so an id listed
    // there would win over its range.
    if (propId >= kFirstRole && propId <= kLastRole) return "role_icon_" + std::to_string(propId - 99);
    if (propId >= kFirstTieInLevel && propId <= kLastTieInLevel) return "tie_in_level";
    // The set lives as long as the process and is shared by all callers, so a screen that redraws
    // often does not repeat the warning.
    static std::set<int> told;
    if (told.insert(propId).second)
        Debuger::LogWarning("ItemIcons: item " + std::to_string(propId) +
                            " has no picture; a gift box shows");
    return kGiftBox;
}

std::string SpriteOf(const Prop_product& product) {
    // Must come before the general gift test, which gift 1 would also pass and so show the plain
    // box. A gift_id of 0 or below means the product is judged by its item.
    if (product.gift_id == kPlayPackageGift) return "play_package";
    if (product.gift_id > 0) return kGiftBox;
    return SpriteOf(product.prop_id);
}

}  // namespace game::ItemIcons
