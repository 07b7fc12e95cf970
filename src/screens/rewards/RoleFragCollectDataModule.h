#pragma once
// The role fragments (registered as "RoleFragCollectDataModule"): one record
// per role from the role message table, the request that last opened the
// role collection screen, the role centred on it, the count its progress bar
// animates from, and the fragment sources' rules: each level's 40/70/100 %
// milestones (paid once each into a count that the result screen hands
// over), the free fragment and the adverts of 24-hour windows, and the
// spring sale's tiers, start and end. The fragments themselves are the
// inventory's item 1014.
//
// Its shared half (state/PreRunScreens.h) holds what the run, the HUD and
// the store read: the open type, the request payload, the role records, the
// milestone count and the hooks this module answers once installed.

#include <map>
#include <string>

#include "engine/core/Vector.h"
#include "screen_registry/DataModule.h"
#include "state/PreRunScreens.h"

namespace game {

class RoleFragCollectDataModule : public DataModule, public shared::RoleFragCollectDataModule {
public:
    // One spring-sale tier: its regular and sale price and the fragments it
    // sells. The screens show the store's price texts of the tier's
    // products; the fragments choose the products.
    struct SpringSaleMessage {
        int mPreviousPrice = 0;
        int mNowPrice = 0;
        int mFragNum = 0;
        SpringSaleMessage() = default;
        SpringSaleMessage(int previousPrice, int nowPrice, int fragNum)
            : mPreviousPrice(previousPrice), mNowPrice(nowPrice), mFragNum(fragNum) {}
    };

    static constexpr int FreeFragCount = 1;
    static constexpr int AdFragCount = 5;
    static constexpr int ShowAdCount = 2;
    static constexpr int mPercent40 = 4;
    static constexpr int mPercent70 = 6;
    static constexpr int mPercent100 = 10;
    static constexpr int SaleNum1 = 120, SaleNum2 = 80, SaleNum3 = 40;
    // The sale screen shows the fragments held against this many.
    static constexpr int kSaleTarget = 200;

    RoleFragCollectDataModule();

    std::string GetName() override { return "RoleFragCollectDataModule"; }
    // Events 67, 5 and 62.
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& eventObject) override;

    // The inventory's role fragments; writing raises no event.
    static int FragNum();
    static void SetFragNum(int value);
    int CenterType() const { return mCenterType; }
    void SetCenterType(int type) { mCenterType = type; }
    int StartCenterType() const { return mStartCenterType; }
    void SetStartCenterType(int type) { mStartCenterType = type; }
    engine::Vector3 FocusScale() const { return mFocusScale; }
    engine::Vector3 NormalScale() const { return mNormalScale; }

    // The role the collection screen shows first: the requested one for the
    // openers that name a role (ResultUI, OutOfTest, ShoppingUI), else the
    // role in use.
    int StartRoleOfOpening() const;
    // The player holds at least the role's price in fragments (a role
    // without a record costs nothing).
    bool CanRoleUnlock(int type) const;
    // Pays the level's milestones reached by a run to `progress` per cent
    // into the not-received count and raises event 69 with the amount (0
    // too). Nothing at all while a tower climb runs or on a speed world.
    static void AddLevelFragNum(int level, int progress);
    // A returning player, or a new one after 15 run starts of this process.
    bool IsCanShowWhenBallTestOver() const;

    bool CanFreeFragBeGeted() const;
    // Opens a new free-fragment window when none is stored or the stored
    // one opened 24 hours ago or more.
    void RefreshFreeFrag();
    bool CanAdFragBeGeted() const;
    void RefreshAdFrag();

    // A sale started, not paid, and now within [start, start + 1 h].
    bool IsInSpringSale() const;
    // No sale yet, or the last one started 24 hours ago or more.
    bool CanActiveSpringSale() const;
    // Starts a sale of the tier the fragment count chooses (80 to 199
    // fragments, not owning the float ball) and opens its screen.
    void OpenSpringSaleUI();
    // The tier of a fragment count: "1" for 80-99 ... "6" for 180-199,
    // empty outside.
    static std::string SaleTierOf(int fragNum);

    // Set by the launcher: the new-user flag of this start.
    // Set by the launcher (GameApp::InstallLibraries).
    static inline std::function<bool()> IsNewUserSource;

    std::map<std::string, SpringSaleMessage> mSpringSaleMessageDic;
    int mBeforeOpenResultNum = 0;
    int mEnterLevelNum = 1;
    int mCenterType = 0;
    int mStartCenterType = 0;
    engine::Vector3 mFocusScale{1.6f, 1.6f, 1.6f};
    engine::Vector3 mNormalScale{1, 1, 1};
};

}  // namespace game
