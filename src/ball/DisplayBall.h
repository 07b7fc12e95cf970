#pragma once
// The role showcase: one role's template object standing before a screen's
// camera, floating gently, turning or playing its display clips. DisplayBall
// is the base of the models, one subclass per role type 1 to 13 (ChidouBall
// has none); DisplayBallMono is the screen component that holds the present
// model, drives it every frame and swaps it when the screen asks for another
// role. The role registry makes the models (BallManager::CreateBall with a
// DisplayBallMono).

#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "scene_helpers/FrameAnim.h"
#include "screen_registry/ViewTools.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "state/BallManagerShared.h"

namespace game {

class AnimationCurveForBall;

class DisplayBall {
public:
    using Quality = DeviceQualityChecker::Quality;

    // The model: the role's template instance.
    engine::Ref<engine::GameObject> mBallGameObj;
    Quality mQuality;
    engine::Ref<engine::Transform> mQuadGroup, mFragmentsGroup, mGeoGroup, mGeoQuad, mGeoLowPoly,
        mGeoHighPoly;
    // Turning speed, the role row's rotationspeed (set by the registry).
    float mRotateSpeed = 0;
    // The bodies by level: 0 the flat body, 1 low poly, 2 high poly.
    std::optional<FrameAnim::Sequence> mBallGeo;
    float floatingRange = 0.1f;
    // One float up and down every 3 seconds.
    float floatingSpeed = 2.0943952f;
    float floatingTime = 0;

    // Finds the six body nodes among the model and its descendants; the flat
    // body of the flip-book is "QuadGroup", or "BallQuad" when asked.
    DisplayBall(engine::Ref<engine::GameObject> model, Quality quality, bool flatIsQuad = false);
    virtual ~DisplayBall() = default;

    // The body for the quality and its parent, found on first use.
    engine::Ref<engine::GameObject> Poly();
    engine::Ref<engine::GameObject> PolyParent();

    // Turns the body about its own x axis by rotationspeed x 50 degrees a
    // second, then floats.
    virtual void OnUpdate();
    virtual void Floating();
    virtual void DestroyBallObj();
    // Shows the body of the quality.
    virtual void OnStart();

protected:
    ViewTools::GameObjectsByName objects;
    engine::Ref<engine::GameObject> Object(std::string_view name) const;
    template <class C>
    engine::Ref<C> Component(std::string_view name) const {
        const auto object = Object(name);
        return object ? object->GetComponent<C>() : engine::Ref<C>();
    }
    // The model's local pose.
    void Place(engine::Vector3 position);
    void Place(engine::Vector3 position, engine::Vector3 angles);

private:
    engine::Ref<engine::GameObject> mPoly, mPolyParent;
};

class DisplayBallMono : public engine::Behaviour {
public:
    // What the component asks of the role collection screen.
    class IRoleCollectionView {
    public:
        virtual ~IRoleCollectionView() = default;
        virtual void CenterOn() = 0;
        virtual bool IsScrollMove() = 0;
        virtual void OnDragMove() = 0;
    };
    // The role collection screen ("RoleFragCollectViewModule"), answered by
    // that screen once it is built; without it nothing is centred or scaled.
    // Set by InstallScreensRewards().
    static inline std::function<IRoleCollectionView*()> ViewSource;

    engine::Ref<engine::Transform> mGroup;
    std::unique_ptr<DisplayBall> mDisplayBall;
    IRoleCollectionView* mViewModule = nullptr;
    bool IsCenterOn = true;
    int mBallGeoNumber = 0;

    // 0 on the poorest quality, 2 on high, 1 otherwise.
    int BallGeoNumber();
    void Start() override;
    void Update() override;
    // The present model's object goes, and the model of that role comes
    // (none for a role without one).
    void ChangeBall(shared::BallManager::BallType type);
};

// ---- the models ----

class DisplayDefault : public DisplayBall {
public:
    DisplayDefault(engine::Ref<engine::GameObject> model, Quality quality);
    void OnStart() override;
    void OnUpdate() override;
};

class DisplayShield : public DisplayBall {
public:
    DisplayShield(engine::Ref<engine::GameObject> model, Quality quality);
    void OnStart() override;
    void OnUpdate() override;
    bool mShowStartAni = true, mShowEnter = true;
    float mStartTime = 0;

private:
    engine::Ref<engine::Animation> mCar;
};

class DisplayBasketball : public DisplayBall {
public:
    using DisplayBall::DisplayBall;
    void OnStart() override;
};

class DisplayMummy : public DisplayBall {
public:
    DisplayMummy(engine::Ref<engine::GameObject> model, Quality quality);
    void OnStart() override;
    void OnUpdate() override;
    bool mShowStartAni = true, mPlayClothing = true, mPlayJump = true;
    float mStartTime = 0;
};

class DisplayEye : public DisplayBall {
public:
    using DisplayBall::DisplayBall;
    void OnStart() override;
    void OnUpdate() override {}
};

class DisplayMechanics : public DisplayBall {
public:
    using DisplayBall::DisplayBall;
    void OnStart() override;
    void OnUpdate() override {}
};

class DisplaySnow : public DisplayBall {
public:
    using DisplayBall::DisplayBall;
    void OnStart() override;
    void OnUpdate() override {}
};

class DisplaySoundBall : public DisplayBall {
public:
    static constexpr const char* Skin = "Base/Role/jueseqiu_yinxiang2";
    DisplaySoundBall(engine::Ref<engine::GameObject> model, Quality quality);
    void OnStart() override;
    void OnUpdate() override {}
    void DestroyBallObj() override;
};

class DisplayFloatBall : public DisplayBall {
public:
    using DisplayBall::DisplayBall;
    void OnStart() override;
    void OnUpdate() override;
};

class DisplayClown : public DisplayBall {
public:
    DisplayClown(engine::Ref<engine::GameObject> model, Quality quality)
        : DisplayBall(model, quality, true) {}
    void OnStart() override;
    void OnUpdate() override {}
};

class DisplayFootball : public DisplayBall {
public:
    using DisplayBall::DisplayBall;
    void OnStart() override;
};

class DisplayWystraBall : public DisplayBall {
public:
    using DisplayBall::DisplayBall;
    void OnStart() override;
    void OnUpdate() override { Floating(); }
};

class DisplayNanguaBall : public DisplayBall {
public:
    using DisplayBall::DisplayBall;
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
