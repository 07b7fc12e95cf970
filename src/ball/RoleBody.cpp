// What every role does with its body: binding it to the ball, the particle
// scaling of worlds 79 and 80, and the death reports.

#include <string>

#include "ball/Ball.h"
#include "ball/BallBase.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/GameManagerShared.h"

namespace game {

namespace {

// Connects a role's object tree to the ball and sends out its death reports. BindBody maps the
// tree by name, fills the ball's nodes from it and hands the map back, so a role's Initialize can
// look up its own parts with Named.
engine::Ref<engine::Transform> RoleBodyNodeOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->transform() : engine::Ref<engine::Transform>();
}

// Sets the ball's node when the body has one of that name.
template <class H, class Convert>
void Bind(H& node, const ViewTools::GameObjectsByName& objects, std::string_view name, Convert convert) {
    // A body without the name leaves the ball's node as it was, rather than emptying it.
    if (auto object = BallBase::Named(objects, name)) node = convert(object);
}

}  // namespace

// An unknown name gives an empty handle, so callers can treat parts as optional.
engine::Ref<engine::GameObject> BallBase::Named(const ViewTools::GameObjectsByName& objects,
                                                std::string_view name) {
    const auto found = objects.find(name);
    return found == objects.end() ? engine::Ref<engine::GameObject>() : found->second;
}

ViewTools::GameObjectsByName BallBase::BindBody() {
    auto objects = ViewTools::CollectAllGameObjects(m_ballObject);
    // Without a ball there is nothing to fill, but the caller still gets the map.
    if (!m_ball) return objects;
    Ball& ball = *m_ball;
    const auto node = [](const engine::Ref<engine::GameObject>& object) { return RoleBodyNodeOf(object); };
    const auto itself = [](const engine::Ref<engine::GameObject>& object) { return object; };
    Bind(ball.QuadGroup, objects, "QuadGroup", node);
    Bind(ball.GeoGroup, objects, "GeoGroup", node);
    Bind(ball.FragmentsGroup, objects, "FragmentsGroup", itself);
    Bind(ball.GeoQuad, objects, "BallQuad", node);
    Bind(ball.GeoLowPoly, objects, "BallGeo_LowPoly", node);
    Bind(ball.GeoHighPoly, objects, "BallGeo_HighPoly", node);
    return objects;
}

void BallBase::ScaleParticlesWithHierarchy() {
    const int world = shared::GameManager::WorldNum();
    // Other worlds keep the scaling mode the particles came with.
    if ((world != 79 && world != 80) || !m_ballObject) return;
    for (const auto& particles : m_ballObject->GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->scalingMode = engine::ParticleScalingMode::Hierarchy;
}

void BallBase::RaiseTrialDeath(BallType type) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_RECORD_TEST_BALL, static_cast<int>(type)));
}

// Builds the parameters as one text: scene 2 in world 79 gives "scenes=2&sheild_use=79".
void BallBase::ReportShieldUse(int analyticsScene) {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_SHEILDUSE,
                              "scenes=" + std::to_string(analyticsScene) +
                                  "&sheild_use=" + std::to_string(shared::GameManager::WorldNum()),
                              true);
}

}  // namespace game
