#pragma once
// The HUD's and the result screens' small widget steps: showing or hiding an
// object or a widget's object, writing a label, replaying or stopping a
// tween and placing a transform's height, each doing nothing for a widget
// the screen's template lacks.

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweener.h"
#include "engine/ui/Tweens.h"
#include "screen_registry/ViewTools.h"

namespace game::HudWidgets {

inline void Show(const engine::Ref<engine::GameObject>& object, bool active) {
    ViewTools::SetActive(object, active);
}
template <class T>
void Show(const engine::Ref<T>& widget, bool active) {
    if (widget) ViewTools::SetActive(widget->gameObject(), active);
}
inline void SetText(const engine::Ref<ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
// Plays the tween again from its start.
inline void RestartTween(const engine::Ref<ui::Tweener>& tween) {
    if (!tween) return;
    tween->ResetToBeginning();
    tween->PlayForward();
}
// Switches the tween off at its start.
inline void StopTween(const engine::Ref<ui::Tweener>& tween) {
    if (!tween) return;
    tween->enabled = false;
    tween->ResetToBeginning();
}
// A result screen's three crowns: the first n (at most 3) fade and pop in
// from their start, front and shadow; the others stop at their start.
inline void PlayCrowns(int n, const std::array<engine::Ref<ui::TweenAlpha>, 3>& frontAlpha,
                       const std::array<engine::Ref<ui::TweenScale>, 3>& frontScale,
                       const std::array<engine::Ref<ui::TweenAlpha>, 3>& shadeAlpha,
                       const std::array<engine::Ref<ui::TweenScale>, 3>& shadeScale) {
    for (size_t i = 0; i < 3; ++i) {
        for (const engine::Ref<ui::Tweener> tween :
             {engine::Ref<ui::Tweener>(frontAlpha[i]), engine::Ref<ui::Tweener>(frontScale[i]),
              engine::Ref<ui::Tweener>(shadeAlpha[i]), engine::Ref<ui::Tweener>(shadeScale[i])}) {
            if (static_cast<int>(i) < n)
                RestartTween(tween);
            else
                StopTween(tween);
        }
    }
}
// Finds a result screen's three crowns in its template ("sprite_crown_front_N",
// "sprite_crown_back_N", "sprite_crown_shade_N" for N = 1 to 3), with the
// front's fade, pop and sound and the shade's fade and pop, into the screen's
// crown fields; sprite(name) answers the template's sprite of that name.
template <class Screen, class FindSprite>
void FindCrowns(Screen& screen, FindSprite sprite) {
    for (size_t i = 0; i < 3; ++i) {
        const std::string suffix = std::to_string(i + 1);
        screen.mSpriteFrontCrowns[i] = sprite("sprite_crown_front_" + suffix);
        screen.mSpriteBackCrowns[i] = sprite("sprite_crown_back_" + suffix);
        screen.mSpriteShadeCrowns[i] = sprite("sprite_crown_shade_" + suffix);
        if (const auto& front = screen.mSpriteFrontCrowns[i]) {
            screen.mTAFrontCrowns[i] = front->gameObject()->template GetComponent<ui::TweenAlpha>();
            screen.mTSFrontCrowns[i] = front->gameObject()->template GetComponent<ui::TweenScale>();
            screen.mAudioCrowns[i] = front->gameObject()->template GetComponent<engine::AudioSource>();
        }
        if (const auto& shade = screen.mSpriteShadeCrowns[i]) {
            screen.mTAShadeCrowns[i] = shade->gameObject()->template GetComponent<ui::TweenAlpha>();
            screen.mTSShadeCrowns[i] = shade->gameObject()->template GetComponent<ui::TweenScale>();
        }
    }
}
// The crowns' sounds: crown i (of the first `times`, at most 3) sounds
// 0.4 s after the one before, the first 0.4 s after the start, in step with
// their pop.
inline engine::Routine PlayCrownSounds(int times, std::array<engine::Ref<engine::AudioSource>, 3> sounds) {
    for (int i = 0; i < times && i < 3; ++i) {
        co_await engine::Seconds{0.4f};
        if (const auto& sound = sounds[static_cast<size_t>(i)]) sound->Play();
    }
}
// The local height, keeping x and the depth.
inline void SetLocalY(const engine::Ref<engine::Transform>& transform, float y) {
    if (!transform) return;
    auto p = transform->localPosition();
    p.y = y;
    transform->SetLocalPosition(p);
}

}  // namespace game::HudWidgets
