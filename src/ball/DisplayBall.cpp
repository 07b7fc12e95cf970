// The showcase model's base and the screen component that drives it.

#include "ball/DisplayBall.h"

#include <cmath>

#include "ball/BallManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

// Holds one showcase model on a screen and keeps it moving. ChangeBall destroys the present model,
// has BallManager::CreateBall make the next and calls its OnStart; Update then calls OnUpdate on
// each frame. A model finds its nodes by name in a map filled at construction, and a name not
// found gives a null reference that later steps skip. The quality picks both the body shown and
// the body turned.
ENGINE_COMPONENT(game::DisplayBallMono, "DisplayBallMono") {
    type.Field("mGroup", &game::DisplayBallMono::mGroup);
}

namespace game {

namespace {
constexpr float TurnPerSpeed = 50.0f;

engine::Ref<engine::Transform> NodeOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->transform() : engine::Ref<engine::Transform>();
}
}  // namespace

DisplayBall::DisplayBall(engine::Ref<engine::GameObject> model, Quality quality, bool flatIsQuad)
    : mBallGameObj(model), mQuality(quality), objects(ViewTools::CollectAllGameObjects(model)) {
    mQuadGroup = NodeOf(Object("QuadGroup"));
    mFragmentsGroup = NodeOf(Object("FragmentsGroup"));
    mGeoGroup = NodeOf(Object("GeoGroup"));
    mGeoQuad = NodeOf(Object("BallQuad"));
    mGeoLowPoly = NodeOf(Object("BallGeo_LowPoly"));
    mGeoHighPoly = NodeOf(Object("BallGeo_HighPoly"));
    // The order matters: OnStart picks a frame by index, so the flat body must stay at 0, low poly
    // at 1 and high poly at 2.
    mBallGeo.emplace(std::vector<engine::Ref<engine::Transform>>{flatIsQuad ? mGeoQuad : mQuadGroup,
                                                                 mGeoLowPoly, mGeoHighPoly});
}

engine::Ref<engine::GameObject> DisplayBall::Object(std::string_view name) const {
    const auto found = objects.find(name);
    return found == objects.end() ? engine::Ref<engine::GameObject>() : found->second;
}

engine::Ref<engine::GameObject> DisplayBall::Poly() {
    // Only a found body is cached; after a miss the lookup runs again on the next call.
    if (mPoly) return mPoly;
    switch (mQuality) {
        case Quality::Pour:
            mPoly = Object("BallQuad");
            break;
        case Quality::Low:
            mPoly = Object("BallGeo_LowPoly");
            break;
        case Quality::High:
            mPoly = Object("BallGeo_HighPoly");
            break;
        default:
            break;
    }
    return mPoly;
}

engine::Ref<engine::GameObject> DisplayBall::PolyParent() {
    if (!mPolyParent && Poly() && Poly()->transform()->parent())
        mPolyParent = Poly()->transform()->parent()->gameObject();
    return mPolyParent;
}

void DisplayBall::OnStart() {
    if (!mBallGeo) return;
    mBallGeo->Show(mQuality == Quality::High ? 2 : mQuality == Quality::Low ? 1 : 0);
}

void DisplayBall::OnUpdate() {
    const auto body = Poly();
    if (!body) return;
    // The frame time makes the turn independent of frame rate: speed 2 over 0.02 s gives 2 x 50 x
    // 0.02 = 2 degrees.
    body->transform()->Rotate(engine::Vector3::right(), mRotateSpeed * TurnPerSpeed * engine::Time::delta());
    Floating();
}

void DisplayBall::Floating() {
    if (!mBallGameObj) return;
    floatingTime += engine::Time::delta();
    const auto root = mBallGameObj->transform();
    // Only z is kept, so the x and y given to Place last until the first float. At 0.75 s the sine
    // is about 1 and y is 0.1.
    root->SetLocalPosition(
        engine::Vector3(0, std::sin(floatingTime * floatingSpeed) * floatingRange, root->localPosition().z));
}

void DisplayBall::DestroyBallObj() {
    if (mBallGameObj) engine::Destroy(mBallGameObj);
}

void DisplayBall::Place(engine::Vector3 position) {
    if (mBallGameObj) mBallGameObj->transform()->SetLocalPosition(position);
}

void DisplayBall::Place(engine::Vector3 position, engine::Vector3 angles) {
    Place(position);
    if (mBallGameObj) mBallGameObj->transform()->SetLocalEulerAngles(angles);
}

// ---- the component ----

int DisplayBallMono::BallGeoNumber() {
    mBallGeoNumber = !DeviceQualityChecker::QualityIsNotPour() ? 0
                     : DeviceQualityChecker::QualityIsHigh()   ? 2
                                                               : 1;
    return mBallGeoNumber;
}

void DisplayBallMono::Start() {
    // Asked once, so ViewSource must be set before Start runs; otherwise the view stays null.
    mViewModule = ViewSource ? ViewSource() : nullptr;
}

void DisplayBallMono::Update() {
    if (IsCenterOn) {
        if (mViewModule) mViewModule->CenterOn();
        // Cleared even without a view, so centring is tried once for each time the flag is set.
        IsCenterOn = false;
    }
    if (mDisplayBall) mDisplayBall->OnUpdate();
    if (mViewModule && mViewModule->IsScrollMove()) mViewModule->OnDragMove();
}

void DisplayBallMono::ChangeBall(shared::BallManager::BallType type) {
    // Must precede the reset, because the model holds the object and a subclass may release its
    // own assets here.
    if (mDisplayBall) mDisplayBall->DestroyBallObj();
    mDisplayBall.reset();
    // The cast relies on Quality numbering its levels as BallGeoNumber does.
    const auto quality = static_cast<DeviceQualityChecker::Quality>(BallGeoNumber());
    DisplayBall* model = BallManager::CreateBall(type, quality, *this);
    if (!model) return;
    if (model->mBallGameObj) model->mBallGameObj->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    model->OnStart();
}

}  // namespace game
