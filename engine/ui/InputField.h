#pragma once
// A text input: a click selects it; while selected, the frame's typed text
// (engine::Input::inputString, or Insert) is validated and appended,
// Backspace removes the last character and Return submits and deselects.
// The label shows the value, or defaultText while the value is empty.

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Callbacks.h"
#include "engine/ui/EventCamera.h"
#include "engine/ui/Label.h"

namespace ui {

enum class Validation { None, Integer, Float, Alphanumeric };

class Input : public engine::Behaviour, public PointerHandler {
public:
    engine::Ref<Label> label;  // none: the label on this object or below
    std::string defaultText;
    Validation validation = Validation::None;
    int characterLimit = 0;  // characters; 0: no limit
    Callbacks onChange, onSubmit;

    const std::string& value() const { return m_value; }
    // Keeps the characters the validation allows, up to the limit.
    void SetValue(std::string_view value);
    bool isSelected() const { return m_selected; }
    void SetSelected(bool selected);
    // Typed text (UTF-8) while selected.
    void Insert(std::string_view text);
    // Backspace: the last character goes.
    void RemoveLast();
    void Submit();

    // The one selected input, if any.
    static engine::Ref<Input> selection();
    // The input whose callbacks are running.
    static engine::Ref<Input> current();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnClick() override;

private:
    std::string Validated(std::string_view base, std::string_view added) const;
    void Show();
    engine::Ref<Label> Target();
    void Changed();

    std::string m_value;
    bool m_selected = false;
};

}  // namespace ui
