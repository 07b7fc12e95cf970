#pragma once
// The rising value of a pickup: a pooled "PickupText" object whose first text
// mesh shows "+N" in white (or a negative value in red, with its own minus
// sign) and drifts 2.5 units down the track from where it starts, easing
// out and fading over one second, under the holder "_Collection Text"; then
// the object goes back to its pool as it was. Its shared half is how the run
// starts one (state/CollectionTextAnimatorShared.h).

#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/media/Renderer.h"
#include "state/CollectionTextAnimatorShared.h"
#include "state/TimePeices.h"
#include "track/PrefabID.h"

namespace game {

class CollectionTextAnimator : public engine::Behaviour, public shared::CollectionTextAnimator {
public:
    static constexpr float riseTime = 1.0f;
    static constexpr float riseDistance = 2.5f;
    static constexpr bool faceCamera = false;
    static constexpr float maxCharacterSize = 3.0f;
    static constexpr const char* kHolderName = "_Collection Text";

    enum class State : int { Activated = 0, DeActivated = 1 };

    // The holder of every active text, made on first use and kept.
    static inline engine::Ref<engine::Transform> collectionTextParent;

    State state = State::DeActivated;
    TimePeices::Timer riseTimer;
    engine::Vector3 startPosition, endPosition, onEndPosition;
    engine::Quaternion onEndRotation;
    PrefabID poolEntry;
    engine::Ref<engine::TextMesh> collectionText;
    engine::Color collectionTextColor = engine::Color::white();
    float startingCharacterSize = 0;

    // Starts the text at the target's position.
    void Initialize(engine::Vector3 targetPosition, const PrefabID& prefabId, int oneUpAmmount,
                    float oneUpExtraScale);
    void Update() override;

    // The shared half's start: adds the component when the object has none.
    static bool Start(engine::Ref<engine::Transform> text, engine::Vector3 position, int value,
                      float extraScale);
    // The shared half's prepare: the component, and the holder with room
    // under it for the pool's texts.
    static void Prepare(engine::Ref<engine::Transform> text, int textsInPool);
};

}  // namespace game
