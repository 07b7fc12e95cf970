// The HUD's displays: the progress, the weekly score, the items and gem
// panels with their flying icons.

#include <string>

#include "engine/core/GameObject.h"
#include "run/GameHud.h"
#include "state/GameManagerShared.h"

namespace game {

namespace {
// The flying icon starts this large at the ball.
const engine::Vector3 kIconStartScale{10, 10, 1};

void SetText(const engine::Ref<engine::TextMesh>& text, int value) {
    if (text) text->text = std::to_string(value);
}
}  // namespace

// The float is ignored and the whole number is shown with a percent sign, so 42 reads "42%".
void GameHud::DisplayProgress(int progressPercentage, float /*progressPercentAsFloat*/) {
    if (score) score->text = std::to_string(progressPercentage) + "%";
}

void GameHud::DisplaySmashedProgress(int smashedScore) {
    SetText(score_Smashed, smashedScore);
}

void GameHud::DisplayCrowns(int crown) {
    SetInGameAchieveActive(true);
    MoveIcon(0);
    SetText(crownNum, crown);
}

void GameHud::DisplayBalls(int ball) {
    SetInGameAchieveActive(true);
    MoveIcon(1);
    SetText(ballNum, ball);
}

void GameHud::DisplayShields(int shield) {
    SetInGameAchieveActive(true);
    MoveIcon(2);
    SetText(shieldNum, shield);
}

// Unlike the item displays, a gem pickup sends no flying icon; it only shows its panel and sets
// the number.
void GameHud::DisplayDia(int dia) {
    SetInGameAchieveDiaActive(true);
    SetText(diaNum, dia);
}

void GameHud::SetInGameAchieveActive(bool active) {
    if (ingameAchieve) ingameAchieve->gameObject()->SetActive(active);
}

void GameHud::SetInGameAchieveDiaActive(bool active) {
    if (ingameAchieveDia) ingameAchieveDia->gameObject()->SetActive(active);
}

// An unregistered type or a null entry ends the call quietly, so the caller still updates its
// counter. There is one icon per type, so a second pickup during a flight puts the same icon back
// at the ball.
void GameHud::MoveIcon(int type) {
    const auto found = MoveIcons.find(type);
    if (found == MoveIcons.end() || !found->second) return;
    const auto icon = found->second;
    // Position and scale are set before the icon is activated, so it appears at the ball and not
    // where its last flight left it.
    icon->transform()->SetPosition(shared::GameManager::BallPosition());
    icon->transform()->SetLocalScale(kIconStartScale);
    icon->SetActive(true);
}

}  // namespace game
