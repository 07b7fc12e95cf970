#pragma once
// The data of the role showcase: the roles as 3D models in a window of the
// interface, each with a title, a subtitle, a price and whether it is worn.
// Start-up does not register it and no screen reads it (the showcase screen
// is not built); registered, it follows the run starts, the result's restart
// ball and the openings of the role page.

#include <functional>
#include <map>
#include <string>

#include "engine/core/Vector.h"
#include "engine/media/Camera.h"
#include "screen_registry/DataModule.h"
#include "state/BallManagerShared.h"

namespace game {

// From where the showcase was opened.
enum class eMain3DType { NONE = 0, MainUI = 1, ResultUI = 2, OutOfTest = 3 };

// The payload of CC_OPEN_SELECT_ROLE_PAGE that the showcase reads.
struct OpenMain3DEventData {
    OpenMain3DEventData(eMain3DType openType, shared::BallManager::BallType ballType)
        : mOpenType(openType), mBallType(ballType) {}
    eMain3DType mOpenType;
    shared::BallManager::BallType mBallType;
};

class Main3DDataModule : public DataModule {
public:
    using BallType = shared::BallManager::BallType;

    // A role's display: title and subtitle text ids (-1: no subtitle), its
    // sprite in the role atlas and its place in the showcase.
    class BallMessage {
    public:
        BallMessage(int titleId, int subTitleId, std::string roleName, int sortId)
            : mTitleID(titleId),
              mSubTitleID(subTitleId),
              mAltasRoleName(std::move(roleName)),
              mSortID(sortId) {}
        int TitleID() const { return mTitleID; }
        int SubTitleID() const { return mSubTitleID; }
        const std::string& RoleName() const { return mAltasRoleName; }
        int SortID() const { return mSortID; }

        int mTitleID;
        int mSubTitleID;
        std::string mAltasRoleName;
        int mSortID;
    };

    // Whether the player started as a new user in this process; the launcher
    // answers once installed. Without it the player is not new.
    // Set by the launcher (GameApp::InstallLibraries).
    static inline std::function<bool()> IsNewUserSource;

    Main3DDataModule();

    std::string GetName() override;
    // CC_ON_RESULT_RESTART, CC_ON_GAMEPLAY_START, CC_OPEN_SELECT_ROLE_PAGE.
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;

    // The role in use: the stored choice, else the newest owned role.
    static BallType UseType();
    bool IsEquip() const { return mCenterType == UseType(); }
    // 0 on a poor device, 2 on a high one, else 1.
    static int Quality();
    // The price text of the role's product (101 for the roles without one
    // of their own).
    static std::string GetRolePrice(BallType type);
    // Fits the camera's viewport to the 3D window, whose corners are in the
    // interface camera's local space. Nothing without an interface camera or
    // a screen size.
    void Adapt3DCameraRect(engine::Camera& camera) const;
    // Not a new user, or more than 15 runs started since the module was made.
    bool IsCanShowWhenBallTestOver() const;
    // The role collection's data module; null while it is not registered.
    static DataModule* GetRoleFragData();

    BallType CenterType() const { return mCenterType; }
    void SetCenterType(BallType type) { mCenterType = type; }
    engine::Vector3 FocusScale() const { return mFocusScale; }
    engine::Vector3 NormalScale() const { return mNormalScale; }

    std::map<BallType, BallMessage> mDicMessage;
    int mEnterLevelNum = 1;
    engine::Vector3 m3DCameraBottomLeft{-316, -27, 0};
    engine::Vector3 m3DCameraTopRight{316, 307, 0};
    engine::Vector3 mThreeDCameraStartPos{10000, 0, 0};
    engine::Vector3 mOneBtnPos{0, -136, 0};
    engine::Vector3 mTwoBtnPos1{0, -83, 0};
    engine::Vector3 mTwoBtnPos2{0, -197, 0};
    eMain3DType mOpenType = eMain3DType::MainUI;
    BallType mResultCenterType{};
    BallType mCenterType{};
    engine::Vector3 mFocusScale{1.6666666f, 1.6666666f, 1};
    engine::Vector3 mNormalScale{1, 1, 1};
};

}  // namespace game
