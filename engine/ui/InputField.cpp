/*
 * Turns a frame's typed text into edits of one selected input and shows the result on a label. An
 * edit that changes the value takes one path: the new string is worked out, stored in m_value,
 * shown, and then announced through onChange. Two file-wide references carry shared state:
 * g_selection, written by SetSelected alone, and g_currentInput, set around a callback and put
 * back afterwards.
 */
#include "engine/ui/InputField.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"

#include "engine/ui/Toolkit.h"

namespace ui {

using engine::Ref;

ENGINE_COMPONENT(ui::Input, "ui::Input") {
    type.Field("label", &Input::label);
    type.Field("defaultText", &Input::defaultText);
    type.Field("validation", &Input::validation);
    type.Field("characterLimit", &Input::characterLimit);
    type.template Field<std::string>(
        "value", [](const Input& i) { return i.value(); }, [](Input& i, std::string v) { i.SetValue(v); });
}

namespace {
Ref<Input> g_selection;
Ref<Input> g_currentInput;

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
}  // namespace

Ref<Input> Input::selection() {
    return g_selection;
}
Ref<Input> Input::current() {
    return g_currentInput;
}

// Only the added text is filtered; base is taken as it stands. Characters are judged one by one
// against what has been accepted so far, so under Integer "-1-2" added to an empty base gives
// "-12": the second minus no longer comes first.
std::string Input::Validated(std::string_view base, std::string_view added) const {
    std::vector<char32_t> out = DecodeUtf8(base);
    for (char32_t c : DecodeUtf8(added)) {
        // The limit counts code points, not bytes. With a limit of 3, "ab" plus "cd" gives "abc".
        if (characterLimit > 0 && int(out.size()) >= characterLimit) break;
        bool ok = true;
        switch (validation) {
            case Validation::None:
                ok = c >= 0x20 && c != 0x7F;
                break;
            case Validation::Integer:
                ok = IsDigit(c) || (c == U'-' && out.empty());
                break;
            case Validation::Float: {
                bool hasPoint = false;
                for (char32_t k : out) hasPoint = hasPoint || k == U'.';
                ok = IsDigit(c) || (c == U'-' && out.empty()) || (c == U'.' && !hasPoint);
                break;
            }
            case Validation::Alphanumeric:
                ok = IsDigit(c) || IsLetter(c);
                break;
        }
        if (ok) out.push_back(c);
    }
    return EncodeUtf8(out);
}

void Input::SetValue(std::string_view value) {
    std::string v = Validated({}, value);
    // The comparison comes after validation, so a callback that sets the same value again ends
    // here instead of recursing.
    if (v == m_value) {
        Show();
        return;
    }
    m_value = std::move(v);
    Show();
    Changed();
}

void Input::Insert(std::string_view text) {
    if (!m_selected) return;
    std::string v = Validated(m_value, text);
    if (v == m_value) return;
    m_value = std::move(v);
    Show();
    Changed();
}

void Input::Changed() {
    // Saved and restored rather than cleared: if a callback changes another input, current() names
    // this one again once the nested callbacks return.
    auto previous = g_currentInput;
    g_currentInput = Ref<Input>(this);
    onChange.Execute();
    g_currentInput = previous;
}

void Input::Submit() {
    auto previous = g_currentInput;
    g_currentInput = Ref<Input>(this);
    onSubmit.Execute();
    g_currentInput = previous;
    SetSelected(false);
}

void Input::SetSelected(bool selected) {
    if (selected == m_selected) return;
    // The old input goes first because its own call clears g_selection; done after the assignment
    // below, it would wipe out the new selection.
    if (selected && g_selection && g_selection.get() != this) g_selection->SetSelected(false);
    m_selected = selected;
    g_selection = selected ? Ref<Input>(this) : Ref<Input>();
}

Ref<Label> Input::Target() {
    if (!label) label = gameObject()->GetComponentInChildren<Label>(true);
    return label;
}

void Input::Show() {
    if (auto l = Target()) l->SetText(m_value.empty() ? defaultText : m_value);
}

void Input::Start() {
    // Has to come before Show, which would overwrite the label's text. A defaultText that is
    // already set wins.
    if (auto l = Target(); l && defaultText.empty()) defaultText = l->text();
    Show();
}

void Input::Update() {
    if (!m_selected) return;
    // The frame's typing in order: runs of characters, Backspace, Return.
    const std::string& typed = engine::Input::inputString();
    size_t start = 0;
    // One step past the end flushes the last run: "ab\bc" inserts "ab", removes "b", then inserts
    // "c", leaving "ac". Submit deselects, so what was typed after Return is dropped.
    for (size_t i = 0; i <= typed.size() && m_selected; ++i) {
        if (i < typed.size() && typed[i] != '\b' && typed[i] != '\n' && typed[i] != '\r') continue;
        Insert(std::string_view(typed).substr(start, i - start));
        start = i + 1;
        if (i == typed.size()) break;
        if (typed[i] == '\b')
            RemoveLast();
        else
            Submit();
    }
}

void Input::RemoveLast() {
    if (m_value.empty()) return;
    // Decoding first removes a whole code point, where popping a byte could leave broken UTF-8.
    auto chars = DecodeUtf8(m_value);
    chars.pop_back();
    m_value = EncodeUtf8(chars);
    Show();
    Changed();
}

void Input::OnDisable() {
    SetSelected(false);
}

void Input::OnClick() {
    if (enabled) SetSelected(true);
}

namespace {
[[maybe_unused]] const bool kInputFieldEnumNames = [] {
    engine::EnumNames::Register<Validation>({{"None", Validation::None},
                                             {"Integer", Validation::Integer},
                                             {"Float", Validation::Float},
                                             {"Alphanumeric", Validation::Alphanumeric}});
    return true;
}();
}  // namespace

void detail::LinkInputField() {}

}  // namespace ui
