// The role registry's showcase models for the role screens.

#include <functional>
#include <map>

#include "ball/BallManager.h"
#include "ball/DisplayBall.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "persistence/EncodeConfig.h"
#include "repository/ResourcesManager.h"

namespace game {

namespace {

using BallType = BallManager::BallType;
using Quality = DeviceQualityChecker::Quality;
using ModelFactory = std::function<std::unique_ptr<DisplayBall>(engine::Ref<engine::GameObject>, Quality)>;

// Wraps the constructor of one showcase class in a function of a common type. The unique_ptr to
// the model converts to one of DisplayBall.
template <class Model>
ModelFactory Make() {
    return [](engine::Ref<engine::GameObject> model, Quality quality) {
        return std::make_unique<Model>(model, quality);
    };
}

// The showcase class of each type that has one (every role but ChidouBall).
const std::map<BallType, ModelFactory>& ModelClasses() {
    // A type missing here has no fallback, unlike a role in play: CreateBall returns null for it
    // and logs nothing.
    static const std::map<BallType, ModelFactory> classes = {
        {BallType::DefaultBall, Make<DisplayDefault>()},
        {BallType::ShieldBall, Make<DisplayShield>()},
        {BallType::Basketball, Make<DisplayBasketball>()},
        {BallType::MummyBall, Make<DisplayMummy>()},
        {BallType::EyeBall, Make<DisplayEye>()},
        {BallType::MechanicsBall, Make<DisplayMechanics>()},
        {BallType::SnowBall, Make<DisplaySnow>()},
        {BallType::SoundBall, Make<DisplaySoundBall>()},
        {BallType::FloatBall, Make<DisplayFloatBall>()},
        {BallType::ClownBall, Make<DisplayClown>()},
        {BallType::FootBall, Make<DisplayFootball>()},
        {BallType::WystraBall, Make<DisplayWystraBall>()},
        {BallType::NanguaBall, Make<DisplayNanguaBall>()},
    };
    return classes;
}

// The node stays active and is only shifted along negative x, with y and z set to 0. A body the
// model does not have is skipped.
void MoveAside(const engine::Ref<engine::Transform>& node) {
    if (node) node->SetLocalPosition(engine::Vector3(-FrameAnim::hideDistance, 0, 0));
}

}  // namespace

// The mono keeps the model and the caller gets a plain pointer to it, valid only while the mono
// holds that model. Both null returns come before the mono is touched, so a failure leaves its
// present model in place.
DisplayBall* BallManager::CreateBall(BallType type, Quality quality, DisplayBallMono& mono) {
    const auto factory = ModelClasses().find(type);
    if (factory == ModelClasses().end()) return nullptr;
    const Balls_ballsTable* row = RowOf(type);
    // A missing row gives an empty asset, so the one test below covers both a missing row and a
    // failed load. It also guarantees that row is set where rotationspeed is read.
    const auto source =
        row ? ResourcesManager::Load<engine::Template>(row->path) : engine::Asset<engine::Template>();
    if (!source) {
        engine::Log::Error("BallManager: no showcase body for role " +
                           std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    const auto instance = engine::Instantiate(source, mono.mGroup);
    mono.mDisplayBall = factory->second(instance, quality);
    DisplayBall& model = *mono.mDisplayBall;
    model.mRotateSpeed = row->rotationspeed;
    const auto root = instance->transform();
    root->SetLocalPosition(engine::Vector3());
    root->SetRotation(engine::Quaternion::identity());
    model.mBallGameObj = instance;
    // The two bodies the quality does not show stand aside.
    switch (quality) {
        // Pour keeps mGeoQuad in place, Low keeps mGeoLowPoly and High keeps mGeoHighPoly.
        case Quality::Pour:
            MoveAside(model.mGeoLowPoly), MoveAside(model.mGeoHighPoly);
            break;
        case Quality::Low:
            MoveAside(model.mGeoQuad), MoveAside(model.mGeoHighPoly);
            break;
        case Quality::High:
            MoveAside(model.mGeoQuad), MoveAside(model.mGeoLowPoly);
            break;
    }
    return &model;
}

// Shows the stored choice and not RunBallType's answer, so a role screen never uses up a world's
// trial. m_currentBallType is set first and keeps the new type even when no model can be made.
DisplayBall* BallManager::CreateBall(Quality quality, DisplayBallMono& mono) {
    m_currentBallType = static_cast<BallType>(ChosenBallId());
    return CreateBall(m_currentBallType, quality, mono);
}

}  // namespace game
