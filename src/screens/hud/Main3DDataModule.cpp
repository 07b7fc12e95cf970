/*
 * Holds the showcase's display table and the state that events leave behind: the run count, the
 * place it was opened from and the result's ball. HandleEvent is what updates that state, while
 * the remaining methods answer from it or ask the ball, device and shop services afresh. The ball
 * worn is not stored here but read from BallManager at each call.
 */
#include "screens/hud/Main3DDataModule.h"

#include <any>

#include "ball/BallManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Root.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "screen_registry/DataModuleManager.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/IAPManager.h"

namespace game {

namespace {

// The product a role is sold as; the roles without one of their own share
// the first.
int ProductOf(Main3DDataModule::BallType type) {
    using BallType = Main3DDataModule::BallType;
    // DefaultBall, ShieldBall and FloatBall have no case and so fall to 101; a new role sold
    // separately needs its own case, or it shows that product's price.
    switch (type) {
        case BallType::Basketball:
            return 102;
        case BallType::MummyBall:
            return 103;
        case BallType::EyeBall:
            return 104;
        case BallType::MechanicsBall:
            return 105;
        case BallType::SnowBall:
            return 106;
        case BallType::SoundBall:
            return 107;
        default:
            return 101;
    }
}

}  // namespace

Main3DDataModule::Main3DDataModule() {
    using B = BallType;
    // Each entry gives title id, subtitle id, sprite name and place: ShieldBall has title 225,
    // subtitle 226, sprite "che_1" and place 1.
    mDicMessage = {
        {B::DefaultBall, {257, -1, "ball_1", 0}},    {B::ShieldBall, {225, 226, "che_1", 1}},
        {B::Basketball, {239, -1, "basketball", 2}}, {B::MummyBall, {251, 252, "mu01", 3}},
        {B::EyeBall, {250, -1, "yan01", 4}},         {B::MechanicsBall, {253, -1, "feichuan", 5}},
        {B::SnowBall, {268, -1, "xueqiu", 6}},       {B::SoundBall, {295, 226, "soundball", 7}},
        {B::FloatBall, {308, 309, "float", 8}},
    };
}

std::string Main3DDataModule::GetName() {
    return std::string(DataNames::Main3DDataModule);
}

void Main3DDataModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_ON_RESULT_RESTART, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_ON_GAMEPLAY_START, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE, this);
}

void Main3DDataModule::HandleEvent(const EventObject& event) {
    switch (static_cast<LocalMessageType>(event.m_eventId)) {
        case LocalMessageType::CC_ON_GAMEPLAY_START:
            // The count starts at 1, so it is one ahead of the runs started: after the 15th start
            // it is 16.
            ++mEnterLevelNum;
            break;
        case LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE:
            // The role page is opened with other payloads too; those are not
            // the showcase's and are passed over without a word.
            if (const auto* data = std::any_cast<OpenMain3DEventData>(&event.m_eventObject)) {
                // Both fields are taken from one payload, so the opening place and the ball stay
                // in step.
                mOpenType = data->mOpenType;
                mResultCenterType = data->mBallType;
                ADUtils::hideResultSmallVideo();
            }
            break;
        case LocalMessageType::CC_ON_RESULT_RESTART:
            // The payload must be exactly a BallType; with another type the previous ball is kept.
            if (const auto* type = std::any_cast<BallType>(&event.m_eventObject)) mResultCenterType = *type;
            break;
        default:
            break;
    }
}

Main3DDataModule::BallType Main3DDataModule::UseType() {
    return static_cast<BallType>(BallManager::ChosenBallId());
}

int Main3DDataModule::Quality() {
    // The poor check comes first, so the high check is made only for devices that passed it.
    if (!DeviceQualityChecker::QualityIsNotPour()) return 0;
    return DeviceQualityChecker::QualityIsHigh() ? 2 : 1;
}

std::string Main3DDataModule::GetRolePrice(BallType type) {
    const Prop_product* product = IAPManager::getProductInfo(ProductOf(type));
    // An empty string stands for a product that is not in the shop's table, so callers can show
    // the result without a null test.
    return product ? IAPManager::GetProductPrice(*product) : std::string();
}

void Main3DDataModule::Adapt3DCameraRect(engine::Camera& camera) const {
    const auto root = ui::Root::Find();
    const auto uiCamera = root ? root->uiCamera() : engine::Ref<engine::Camera>();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // The size test also protects the divisions below from zero.
    if (!uiCamera || width <= 0 || height <= 0) return;
    const auto& space = *uiCamera->transform();
    // The corners go from the camera's local space to world, then to pixels; dividing by the
    // screen size gives the fractions a viewport takes. On a 1280-wide screen, corners at x = 320
    // and 960 give a left edge of 0.25 and a width of 0.5.
    const auto bottomLeft = uiCamera->WorldToScreenPoint(space.TransformPoint(m3DCameraBottomLeft));
    const auto topRight = uiCamera->WorldToScreenPoint(space.TransformPoint(m3DCameraTopRight));
    camera.rect = engine::Rect(bottomLeft.x / width, bottomLeft.y / height,
                               (topRight.x - bottomLeft.x) / width, (topRight.y - bottomLeft.y) / height);
}

bool Main3DDataModule::IsCanShowWhenBallTestOver() const {
    const bool newUser = IsNewUserSource && IsNewUserSource();
    // With no source installed the first half is true at once; a new user gets true from the 15th
    // run start, when the count reaches 16.
    return !newUser || mEnterLevelNum > 15;
}

// Handed out as the base type, so this file does not depend on the collection module's class.
DataModule* Main3DDataModule::GetRoleFragData() {
    return Singleton<DataModuleManager>::GetSingleton().GetDataModule<DataModule>(
        DataNames::RoleFragCollectDataModule);
}

}  // namespace game
