#pragma once
// Buttons show their state on a target widget (the widget on the button's
// object unless set): each state's sprite (when the target is a sprite and
// the state names one) and colour, at once or blended over `duration`
// seconds of real time. A click runs onClick while the button is enabled,
// with Button::current() naming it. isEnabled false shows Disabled and
// blocks clicks (a disabled collider does too).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/EventCamera.h"
#include "engine/ui/Widget.h"

namespace ui {

enum class ButtonState { Normal, Hover, Pressed, Disabled };

class Button : public engine::Behaviour, public PointerHandler {
public:
    engine::Ref<Widget> target;
    std::string normalSprite, hoverSprite, pressedSprite, disabledSprite;
    engine::Color hover{225 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1};
    engine::Color pressed{183 / 255.0f, 163 / 255.0f, 123 / 255.0f, 1};
    engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    float duration = 0.2f;
    Callbacks onClick;

    // The target's colour when the button first looked at it.
    engine::Color defaultColor();
    void SetDefaultColor(engine::Color color);

    bool isEnabled() const;
    void SetIsEnabled(bool enabled);
    ButtonState state() const { return m_state; }
    void SetState(ButtonState state, bool immediate);

    // The button whose click list is running.
    static engine::Ref<Button> current();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPress(bool isPressed) override;
    void OnHover(bool over) override;
    void OnClick() override;
    void OnDragEnd() override;

private:
    void Init();
    engine::Color ColorOf(ButtonState state);
    const std::string& SpriteOf(ButtonState state) const;

    bool m_init = false;
    bool m_enabled = true;
    bool m_pressed = false, m_hovered = false;
    ButtonState m_state = ButtonState::Normal;
    engine::Color m_default = engine::Color::white();
    engine::Color m_from, m_to;
    float m_blend = 1;  // 1: at m_to
};

// Single-slot pointer callbacks on an object: assigning replaces the slot
// (the last assignment wins). Get adds one when the object has none.
class Listener : public engine::Behaviour, public PointerHandler {
public:
    std::function<void()> onClick;
    std::function<void(bool)> onPress;
    std::function<void(engine::Vector2)> onDrag;
    std::function<void()> onDragStart, onDragEnd;
    std::function<void(bool)> onHover;

    static engine::Ref<Listener> Get(engine::Ref<engine::GameObject> object);

    void OnPress(bool isPressed) override;
    void OnClick() override;
    void OnHover(bool over) override;
    void OnDragStart() override;
    void OnDrag(engine::Vector2 delta) override;
    void OnDragEnd() override;
};

// A two-state switch flipped by clicks; onChange runs after each change,
// with Toggle::current() naming it. Toggles of one group (> 0) under the
// same parent behave as radio buttons. `activeSprite` shows while on.
class Toggle : public engine::Behaviour, public PointerHandler {
public:
    int group = 0;
    engine::Ref<Widget> activeSprite;
    Callbacks onChange;

    bool value() const { return m_value; }
    void SetValue(bool on);
    static engine::Ref<Toggle> current();

    void Start() override;
    void OnClick() override;

private:
    bool m_value = false;
};

}  // namespace ui
