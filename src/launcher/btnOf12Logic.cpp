/*
 * Scales the child "bg" once, in Awake, so that a picture of fixed design size covers the screen
 * without distortion; the button methods only switch scene objects on and off.
 */
#include "launcher/btnOf12Logic.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Widget.h"

namespace game {

namespace {
engine::Ref<engine::GameObject> ChildNamed(engine::GameObject& parent, std::string_view name) {
    auto found = parent.transform()->Find(name);
    return found ? found->gameObject() : engine::Ref<engine::GameObject>();
}
}  // namespace

float btnOf12Logic::FitFactor(int screenWidth, int screenHeight) {
    if (screenHeight <= 0) return 1;
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // The larger of the two possible factors is chosen. At 720 by 1280 the aspect is 0.5625, so
    // the factor is 1.28 and the picture measures 819.2 by 1280, covering the width too.
    if (aspect < kPictureAspect) return static_cast<float>(screenHeight) / kPictureHeight;
    return static_cast<float>(screenWidth) / kPictureWidth;
}

void btnOf12Logic::Awake() {
    imgBg = ChildNamed(*gameObject(), "bg");
    cs = ui::Root::Find();
    // Done before the early return, so the notice starts hidden even when the child is absent.
    if (bg) bg->SetActive(false);
    if (!imgBg) return;
    const float factor = FitFactor(engine::Screen::width(), engine::Screen::height());
    // The root's scale factor: screen pixels per design pixel.
    const float adjustment = cs ? cs->pixelSizeAdjustment() : 1.0f;
    const float canvasScale = adjustment > 0 ? 1.0f / adjustment : 1.0f;
    if (auto widget = imgBg->GetComponent<ui::Widget>())
        widget->SetDimensions(static_cast<int>(kPictureWidth), static_cast<int>(kPictureHeight));
    // With an adjustment of 0.5, canvasScale is 2 and a factor of 1.28 becomes a local scale of
    // 0.64.
    const float scale = factor / canvasScale;
    imgBg->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void btnOf12Logic::btnDown() {
    if (bg) bg->SetActive(true);
}
void btnOf12Logic::btnUp() {
    if (bg) bg->SetActive(false);
}
void btnOf12Logic::btnInGame() {
    if (mainCanvas) mainCanvas->SetActive(false);
}
void btnOf12Logic::show() {
    if (mainCanvas) mainCanvas->SetActive(true);
}

}  // namespace game
