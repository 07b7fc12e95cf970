/*
 * Applies eased factors to transforms and widgets, and plays tweeners in groups. The tweens share
 * one pattern: Begin adds or reuses the object's tweener, records the present value as its start
 * and restarts it; the base class then calls OnUpdate, which blends the two ends and writes the
 * result through SetValue. The group player sits on top, setting off the tweeners with its group
 * number and counting their finishes down to zero.
 */
#include "engine/ui/Tweens.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

#include "engine/ui/Toolkit.h"

namespace ui {

using engine::Color;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

namespace {

// Naming an inherited member through T still yields a pointer to a member of Tweener, so the value
// type is spelled out for those fields. The ends are declared in each tween class itself, with its
// own type, and are deduced.
template <class T>
void TweenerFields(engine::ComponentTypeBuilder<T>& type) {
    type.template Field<float>("duration", &T::duration);
    type.template Field<float>("delay", &T::delay);
    type.template Field<Style>("style", &T::style);
    type.template Field<Ease>("method", &T::method);
    type.template Field<bool>("ignoreTimeScale", &T::ignoreTimeScale);
    type.template Field<int>("group", &T::group);
    type.Field("from", &T::from);
    type.Field("to", &T::to);
}

// The widgets a colour or alpha tween writes: the object's own, else all below.
std::vector<Ref<Widget>> WidgetsOf(const engine::GameObject& go) {
    if (auto w = go.GetComponent<Widget>()) return {w};
    return go.GetComponentsInChildren<Widget>(true);
}

}  // namespace

ENGINE_COMPONENT(ui::TweenPosition, "ui::TweenPosition") {
    TweenerFields(type);
    type.Field("worldSpace", &TweenPosition::worldSpace);
}
ENGINE_COMPONENT(ui::TweenScale, "ui::TweenScale") {
    TweenerFields(type);
}
ENGINE_COMPONENT(ui::TweenRotation, "ui::TweenRotation") {
    TweenerFields(type);
    type.Field("quaternionLerp", &TweenRotation::quaternionLerp);
}
ENGINE_COMPONENT(ui::TweenAlpha, "ui::TweenAlpha") {
    TweenerFields(type);
}
ENGINE_COMPONENT(ui::TweenWidth, "ui::TweenWidth") {
    TweenerFields(type);
}
ENGINE_COMPONENT(ui::TweenHeight, "ui::TweenHeight") {
    TweenerFields(type);
}
ENGINE_COMPONENT(ui::TweenColor, "ui::TweenColor") {
    TweenerFields(type);
}
ENGINE_COMPONENT(ui::TweenGroupPlayer, "ui::TweenGroupPlayer") {
    type.Field("target", &TweenGroupPlayer::target);
    type.Field("includeChildren", &TweenGroupPlayer::includeChildren);
    type.Field("resetOnPlay", &TweenGroupPlayer::resetOnPlay);
    type.Field("group", &TweenGroupPlayer::group);
}

// ---- position, scale, rotation ----

Vector3 TweenPosition::value() const {
    auto t = transform();
    return worldSpace ? t->position() : t->localPosition();
}
void TweenPosition::SetValue(Vector3 v) {
    auto t = transform();
    if (worldSpace)
        t->SetPosition(v);
    else
        t->SetLocalPosition(v);
}
// Unclamped so that a curve can overshoot: from 0 to 100, a factor of 1.1 writes 110.
void TweenPosition::OnUpdate(float f, bool) {
    SetValue(Vector3::LerpUnclamped(from, to, f));
}
Ref<TweenPosition> TweenPosition::Begin(Ref<engine::GameObject> go, float duration, Vector3 to,
                                        bool worldSpace) {
    auto tween = detail::BeginTween<TweenPosition>(go);
    if (!tween) return tween;
    // The start value is read in the space this flag selects, so it is set first.
    tween->worldSpace = worldSpace;
    tween->from = tween->value();
    tween->to = to;
    // Comes after both ends are set, because a duration of 0 or less writes `to` within this call.
    tween->Restart(duration);
    return tween;
}

Vector3 TweenScale::value() const {
    return transform()->localScale();
}
void TweenScale::SetValue(Vector3 v) {
    transform()->SetLocalScale(v);
}
void TweenScale::OnUpdate(float f, bool) {
    SetValue(Vector3::LerpUnclamped(from, to, f));
}
Ref<TweenScale> TweenScale::Begin(Ref<engine::GameObject> go, float duration, Vector3 to) {
    auto tween = detail::BeginTween<TweenScale>(go);
    if (!tween) return tween;
    tween->from = tween->value();
    tween->to = to;
    tween->Restart(duration);
    return tween;
}

Quaternion TweenRotation::value() const {
    return transform()->localRotation();
}
void TweenRotation::SetValue(Quaternion q) {
    transform()->SetLocalRotation(q);
}
// From z 350 to z 10, blended angles pass through 180 half way; the slerp works on the rotations
// instead of the numbers.
void TweenRotation::OnUpdate(float f, bool) {
    if (quaternionLerp)
        SetValue(Quaternion::Slerp(Quaternion::Euler(from), Quaternion::Euler(to), f));
    else
        SetValue(Quaternion::Euler(Vector3::LerpUnclamped(from, to, f)));
}
Ref<TweenRotation> TweenRotation::Begin(Ref<engine::GameObject> go, float duration, Quaternion to) {
    auto tween = detail::BeginTween<TweenRotation>(go);
    if (!tween) return tween;
    tween->from = tween->value().eulerAngles();
    tween->to = to.eulerAngles();
    tween->Restart(duration);
    return tween;
}

// ---- alpha, size, colour ----

float TweenAlpha::value() const {
    auto go = gameObject();
    if (auto w = go->GetComponent<Widget>()) return w->alpha();
    if (auto p = go->GetComponent<Panel>()) return p->alpha;
    auto all = WidgetsOf(*go);
    return all.empty() ? 1.0f : all.front()->alpha();
}
void TweenAlpha::SetValue(float a) {
    auto go = gameObject();
    // A widget on the object takes precedence over a panel on it. With only a panel, the panel's
    // alpha is written and the widgets below are left alone.
    if (!go->GetComponent<Widget>())
        if (auto p = go->GetComponent<Panel>()) {
            p->alpha = a;
            return;
        }
    for (const auto& w : WidgetsOf(*go)) w->SetAlpha(a);
}
void TweenAlpha::OnUpdate(float f, bool) {
    SetValue(engine::Mathf::LerpUnclamped(from, to, f));
}
Ref<TweenAlpha> TweenAlpha::Begin(Ref<engine::GameObject> go, float duration, float to) {
    auto tween = detail::BeginTween<TweenAlpha>(go);
    if (!tween) return tween;
    tween->from = tween->value();
    tween->to = to;
    tween->Restart(duration);
    return tween;
}

// An object without a widget reads as 0 and ignores writes, yet the tween still runs and finishes.
int TweenWidth::value() const {
    auto w = GetComponent<Widget>();
    return w ? w->width() : 0;
}
void TweenWidth::SetValue(int v) {
    if (auto w = GetComponent<Widget>()) w->SetWidth(v);
}
void TweenWidth::OnUpdate(float f, bool) {
    // Rounded to whole units: from 100 to 110 at 0.26 is 102.6, so 103.
    SetValue(engine::Mathf::RoundToInt(float(from) * (1 - f) + float(to) * f));
}
Ref<TweenWidth> TweenWidth::Begin(Ref<engine::GameObject> go, float duration, int to) {
    auto tween = detail::BeginTween<TweenWidth>(go);
    if (!tween) return tween;
    tween->from = tween->value();
    tween->to = to;
    tween->Restart(duration);
    return tween;
}

int TweenHeight::value() const {
    auto w = GetComponent<Widget>();
    return w ? w->height() : 0;
}
void TweenHeight::SetValue(int v) {
    if (auto w = GetComponent<Widget>()) w->SetHeight(v);
}
void TweenHeight::OnUpdate(float f, bool) {
    SetValue(engine::Mathf::RoundToInt(float(from) * (1 - f) + float(to) * f));
}
Ref<TweenHeight> TweenHeight::Begin(Ref<engine::GameObject> go, float duration, int to) {
    auto tween = detail::BeginTween<TweenHeight>(go);
    if (!tween) return tween;
    tween->from = tween->value();
    tween->to = to;
    tween->Restart(duration);
    return tween;
}

// With several widgets below, the start is the first one's colour, and SetValue then gives them
// all the same one; with none it is white.
Color TweenColor::value() const {
    auto all = WidgetsOf(*gameObject());
    return all.empty() ? Color::white() : all.front()->color;
}
void TweenColor::SetValue(Color c) {
    for (const auto& w : WidgetsOf(*gameObject())) w->color = c;
}
void TweenColor::OnUpdate(float f, bool) {
    SetValue(Color::LerpUnclamped(from, to, f));
}
Ref<TweenColor> TweenColor::Begin(Ref<engine::GameObject> go, float duration, Color to) {
    auto tween = detail::BeginTween<TweenColor>(go);
    if (!tween) return tween;
    tween->from = tween->value();
    tween->to = to;
    tween->Restart(duration);
    return tween;
}

// ---- groups ----

void TweenGroupPlayer::Play(bool forward) {
    auto root = target ? target : gameObject();
    if (!root) return;
    std::vector<Ref<Tweener>> tweens;
    for (const auto& t :
         includeChildren ? root->GetComponentsInChildren<Tweener>(true) : root->GetComponents<Tweener>())
        if (t->group == group) tweens.push_back(t);
    // Raising the generation makes callbacks left by an earlier Play return without counting, even
    // when this run finds no tweeners.
    int generation = ++m_generation;
    m_running = int(tweens.size());
    Ref<TweenGroupPlayer> self(this);
    if (tweens.empty()) {
        onFinished.Execute();
        return;
    }
    for (const auto& t : tweens) {
        // The direction goes first because ResetToBeginning picks its factor by it: a reverse run
        // starts from 1.
        t->SetDirection(forward);
        if (resetOnPlay) t->ResetToBeginning();
        t->onFinished.AddOnce([self, generation] {
            // The player itself may be gone by the time a tweener finishes.
            if (!self || self->m_generation != generation) return;
            if (--self->m_running == 0) self->onFinished.Execute();
        });
    }
    // Callbacks run by one Play may destroy a tweener later in the list, hence the test before
    // each.
    for (const auto& t : tweens)
        if (t) t->Play(forward);
}

namespace {
[[maybe_unused]] const bool kTweensEnumNames = [] {
    engine::EnumNames::Register<Style>(
        {{"Once", Style::Once}, {"Loop", Style::Loop}, {"PingPong", Style::PingPong}});
    engine::EnumNames::Register<Ease>({{"Linear", Ease::Linear},
                                       {"EaseIn", Ease::EaseIn},
                                       {"EaseOut", Ease::EaseOut},
                                       {"EaseInOut", Ease::EaseInOut},
                                       {"BounceIn", Ease::BounceIn},
                                       {"BounceOut", Ease::BounceOut}});
    return true;
}();
}  // namespace

// The empty body is enough: the call from InstallToolkit is what brings in the registrations
// above.
void detail::LinkTweens() {}

}  // namespace ui
