/*
 * Carries one pickup value from its start to its return to the pool. Start makes sure the object
 * has the component and calls Initialize, which records the object's pose, moves it under the
 * shared holder and arms the timer. Update then moves and fades the text until the timer elapses,
 * and hands the object to its pool. Prepare does the one-time set-up ahead, so that a later Start
 * finds the component and the holder in place.
 */
#include "screens/hud/CollectionTextAnimator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "framework/Debuger.h"
#include "scene_helpers/FloatAnim.h"
#include "track/BufferManager.h"

namespace game {

namespace {
const PrefabID kPickupText{PrefabType::Pickup, PrefabName::PickupText};
}  // namespace

// False means that nothing was started: either there was no text object or the component could not
// be added.
bool CollectionTextAnimator::Start(engine::Ref<engine::Transform> text, engine::Vector3 position, int value,
                                   float extraScale) {
    if (!text) return false;
    auto animator = text->gameObject()->GetComponent<CollectionTextAnimator>();
    if (!animator) animator = text->gameObject()->AddComponent<CollectionTextAnimator>();
    if (!animator) return false;
    animator->Initialize(position, kPickupText, value, extraScale);
    return true;
}

void CollectionTextAnimator::Prepare(engine::Ref<engine::Transform> text, int textsInPool) {
    if (!text) return;
    if (!text->gameObject()->GetComponent<CollectionTextAnimator>())
        text->gameObject()->AddComponent<CollectionTextAnimator>();
    if (!collectionTextParent) collectionTextParent = engine::GameObject::Create(kHolderName)->transform();
    collectionTextParent->ReserveChildren(textsInPool);
}

void CollectionTextAnimator::Initialize(engine::Vector3 targetPosition, const PrefabID& prefabId,
                                        int oneUpAmmount, float oneUpExtraScale) {
    // Kept because Update needs the pool's name and entry when the rise is over.
    poolEntry = prefabId;
    const auto self = transform();
    onEndPosition = self->localPosition();
    onEndRotation = self->localRotation();
    self->SetPosition(targetPosition);
    startPosition = targetPosition;
    // The track runs along z here: a text placed at z = 10 ends at z = 7.5.
    endPosition = startPosition - engine::Vector3(0, 0, riseDistance);
    riseTimer = TimePeices::Timer(riseTime);

    // The first text mesh of the tree, found without the list of them all.
    collectionText = {};
    gameObject()->ForEachComponentInChildren<engine::TextMesh>(
        [&](engine::TextMesh& mesh) {
            if (!collectionText) collectionText = engine::Ref<engine::TextMesh>(&mesh);
        },
        true);
    collectionTextColor = engine::Color::white();
    // A value of 0 keeps the plus sign and shows "+0" in white.
    std::string shown = "+" + std::to_string(oneUpAmmount);
    if (oneUpAmmount < 0) {
        collectionTextColor = engine::Color::red();
        shown = std::to_string(oneUpAmmount);
    }
    // Made here when Prepare has not run; both places test first, so the texts share one holder.
    if (!collectionTextParent) collectionTextParent = engine::GameObject::Create(kHolderName)->transform();
    self->SetParent(collectionTextParent);
    if (collectionText) {
        collectionText->color = collectionTextColor;
        collectionText->text = shown;
        startingCharacterSize = collectionText->characterSize;
        // Interpolates from the mesh's own size towards the maximum of 3: from size 1, a scale of
        // 0 leaves 1, 0.5 gives 2 and 1 gives 3.
        collectionText->characterSize =
            startingCharacterSize + (maxCharacterSize - startingCharacterSize) * oneUpExtraScale;
    }
    state = State::Activated;
}

void CollectionTextAnimator::Update() {
    if (state != State::Activated) return;
    if (!riseTimer.UpdateAndCheckHasElapsed()) {
        // One eased value drives both movement and fade: at s = 0.4 the text has moved 1 unit and
        // its alpha is 0.6.
        const float s = FloatAnim::Smooth(riseTimer.PercentElapsed(), false, true);
        transform()->SetPosition(startPosition + (endPosition - startPosition) * s);
        if (collectionText) {
            engine::Color color = collectionTextColor;
            color.a = 1 - s;
            collectionText->color = color;
        }
        return;
    }
    transform()->SetPosition(onEndPosition);
    transform()->SetRotation(onEndRotation);
    if (collectionText) collectionText->characterSize = startingCharacterSize;
    // Set before the object is handed over, so an Update on a pooled text returns at once until
    // Initialize arms it again.
    state = State::DeActivated;
    if (!BufferManager::IfGeoBuffersContain(poolEntry.prefabName)) {
        // A scene without the texts' pool: the text goes instead of waiting
        // in a pool nobody takes from.
        Debuger::LogError("CollectionTextAnimator: no pool to give the pickup text back to");
        engine::Destroy(gameObject());
        return;
    }
    BufferManager::GiveGeo(transform(), poolEntry);
}

}  // namespace game
