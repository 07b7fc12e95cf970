/*
 * Drives a widget's colour and sprite from pointer events, and runs the callbacks of buttons,
 * listeners and toggles. A button's events all end in SetState, which swaps the sprite at once and
 * either sets the colour or leaves a blend for Update to finish. Init must read the target's
 * colour before any state is painted over it, so the methods that need that colour call it first.
 * Two file-level references name the button or toggle whose callbacks are running.
 */
#include "engine/ui/Button.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"

#include "engine/ui/Toolkit.h"

namespace ui {

using engine::Color;
using engine::Ref;

ENGINE_COMPONENT(ui::Button, "ui::Button") {
    type.Field("target", &Button::target);
    type.Field("normalSprite", &Button::normalSprite);
    type.Field("hoverSprite", &Button::hoverSprite);
    type.Field("pressedSprite", &Button::pressedSprite);
    type.Field("disabledSprite", &Button::disabledSprite);
    type.Field("hover", &Button::hover);
    type.Field("pressed", &Button::pressed);
    type.Field("disabledColor", &Button::disabledColor);
    type.Field("duration", &Button::duration);
    // Goes through the accessors, so writing the field also repaints the target.
    type.template Field<bool>(
        "isEnabled", [](const Button& b) { return b.isEnabled(); },
        [](Button& b, bool v) { b.SetIsEnabled(v); });
}

ENGINE_COMPONENT(ui::Listener, "ui::Listener") {}

ENGINE_COMPONENT(ui::Toggle, "ui::Toggle") {
    type.Field("group", &Toggle::group);
    type.Field("activeSprite", &Toggle::activeSprite);
    type.template Field<bool>(
        "value", [](const Toggle& t) { return t.value(); }, [](Toggle& t, bool v) { t.SetValue(v); });
}

namespace {
Ref<Button> g_currentButton;
Ref<Toggle> g_currentToggle;
}  // namespace

Ref<Button> Button::current() {
    return g_currentButton;
}

// Runs until it finds a target, then never again: m_init stays false without one, so a later call
// retries. The button's own widget is preferred to one among its children.
void Button::Init() {
    if (m_init) return;
    if (!target) {
        auto go = gameObject();
        if (go) target = go->GetComponent<Widget>();
        if (!target && go) target = go->GetComponentInChildren<Widget>(true);
    }
    if (!target) return;
    m_init = true;
    m_default = target->color;
    if (normalSprite.empty())
        if (auto sprite = target.As<Sprite>()) normalSprite = sprite->spriteName;
}

Color Button::defaultColor() {
    Init();
    return m_default;
}

void Button::SetDefaultColor(Color color) {
    Init();
    m_default = color;
}

bool Button::isEnabled() const {
    return m_enabled && bool(enabled);
}

void Button::SetIsEnabled(bool on) {
    // An unchanged value is skipped only after Init has succeeded; before that the call goes on,
    // so SetState can try Init again.
    if (m_enabled == on && m_init) return;
    m_enabled = on;
    SetState(on ? (m_hovered ? ButtonState::Hover : ButtonState::Normal) : ButtonState::Disabled, true);
}

Color Button::ColorOf(ButtonState state) {
    switch (state) {
        case ButtonState::Hover:
            return hover;
        case ButtonState::Pressed:
            return pressed;
        case ButtonState::Disabled:
            return disabledColor;
        case ButtonState::Normal:
            break;
    }
    return m_default;
}

const std::string& Button::SpriteOf(ButtonState state) const {
    switch (state) {
        case ButtonState::Hover:
            return hoverSprite;
        case ButtonState::Pressed:
            return pressedSprite;
        case ButtonState::Disabled:
            return disabledSprite;
        case ButtonState::Normal:
            break;
    }
    return normalSprite;
}

// The state is recorded even when there is no target to show it on.
void Button::SetState(ButtonState state, bool immediate) {
    Init();
    m_state = state;
    if (!target) return;
    const std::string& sprite = SpriteOf(state);
    auto asSprite = target.As<Sprite>();
    // A state without its own sprite goes back to the normal one, so the previous state's sprite
    // doesn't linger.
    if (asSprite) asSprite->spriteName = sprite.empty() ? normalSprite : sprite;
    Color to = ColorOf(state);
    // A blend starts only with a positive duration, since Update divides by it.
    if (immediate || duration <= 0) {
        target->color = to;
        m_blend = 1;
    } else {
        // Starts from the colour showing now, so interrupting a blend causes no jump.
        m_from = target->color;
        m_to = to;
        m_blend = 0;
    }
}

void Button::Awake() {
    Init();
}

void Button::OnEnable() {
    Init();
    if (!m_enabled) SetState(ButtonState::Disabled, true);
}

// Forgets the pointer, as a press or hover may not be ended while the component is off. A button
// switched off by SetIsEnabled keeps its Disabled look.
void Button::OnDisable() {
    m_pressed = m_hovered = false;
    if (m_init && m_enabled && target) SetState(ButtonState::Normal, true);
}

// Adds the elapsed share of the duration: with 0.2 seconds, a frame of 0.05 adds 0.25, so a blend
// takes about four such frames.
void Button::Update() {
    if (m_blend >= 1 || !target) return;
    // Buttons answer at time scale 0 too.
    m_blend += engine::Time::unscaledDelta() / duration;
    target->color = Color::Lerp(m_from, m_to, m_blend);
}

void Button::OnPress(bool isPressed) {
    if (!isEnabled()) return;
    m_pressed = isPressed;
    // Releasing returns to Hover when the pointer is still over the button.
    SetState(isPressed ? ButtonState::Pressed : (m_hovered ? ButtonState::Hover : ButtonState::Normal),
             false);
}

void Button::OnHover(bool over) {
    if (!isEnabled()) return;
    m_hovered = over;
    // While pressed, the hover is only remembered; the release then picks the state from it.
    if (!m_pressed) SetState(over ? ButtonState::Hover : ButtonState::Normal, false);
}

void Button::OnClick() {
    if (!isEnabled()) return;
    // Saved and restored, so a click run from inside another button's callback leaves current()
    // naming the outer button afterwards.
    auto previous = g_currentButton;
    g_currentButton = Ref<Button>(this);
    onClick.Execute();
    g_currentButton = previous;
}

void Button::OnDragEnd() {}

// Repeated calls on one object share a listener, so their assignments compete for the same slots.
// A null object gives an empty reference.
Ref<Listener> Listener::Get(Ref<engine::GameObject> object) {
    if (!object) return {};
    if (auto existing = object->GetComponent<Listener>()) return existing;
    return object->AddComponent<Listener>();
}

void Listener::OnPress(bool isPressed) {
    if (onPress) onPress(isPressed);
}
void Listener::OnClick() {
    if (onClick) onClick();
}
void Listener::OnHover(bool over) {
    if (onHover) onHover(over);
}
void Listener::OnDragStart() {
    if (onDragStart) onDragStart();
}
void Listener::OnDrag(engine::Vector2 delta) {
    if (onDrag) onDrag(delta);
}
void Listener::OnDragEnd() {
    if (onDragEnd) onDragEnd();
}

Ref<Toggle> Toggle::current() {
    return g_currentToggle;
}

// Brings the sprite in line with the stored value without running onChange.
void Toggle::Start() {
    if (activeSprite) activeSprite->SetAlpha(m_value ? 1.0f : 0.0f);
}

void Toggle::SetValue(bool on) {
    // Setting the same value runs no callbacks, so group members already off stay silent.
    if (on == m_value) return;
    m_value = on;
    if (activeSprite) activeSprite->SetAlpha(on ? 1.0f : 0.0f);
    // Others of the group anywhere below the parent are turned off first, so their onChange runs
    // before this one's, when this toggle already reads as on. Their SetValue(false) skips this
    // block, so the calls don't recurse through the group.
    if (on && group > 0)
        if (auto t = transform(); t && t->parent())
            for (const auto& other : t->parent()->gameObject()->GetComponentsInChildren<Toggle>(true))
                if (other.get() != this && other->group == group) other->SetValue(false);
    auto previous = g_currentToggle;
    g_currentToggle = Ref<Toggle>(this);
    onChange.Execute();
    g_currentToggle = previous;
}

void Toggle::OnClick() {
    if (!enabled) return;
    // A radio toggle that is on stays on when clicked again.
    if (m_value && group > 0) return;
    // In a group this can only turn the toggle on; code can still turn it off through SetValue.
    SetValue(!m_value);
}

namespace {
// The initializer runs during static initialization, registering the names as a side effect.
[[maybe_unused]] const bool kButtonEnumNames = [] {
    engine::EnumNames::Register<ButtonState>({{"Normal", ButtonState::Normal},
                                              {"Hover", ButtonState::Hover},
                                              {"Pressed", ButtonState::Pressed},
                                              {"Disabled", ButtonState::Disabled}});
    return true;
}();
}  // namespace

void detail::LinkButton() {}

}  // namespace ui
