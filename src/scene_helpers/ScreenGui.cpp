/*
 * Draws labels and buttons in the immediate style on top of retained UI widgets: the caller names
 * each control again on every pass, between Begin and End. The nth label or button of a pass
 * reuses the nth widget of its kind, made the first time a pass gets that far. Begin rewinds both
 * counts, Label and Button advance them, and End hides whatever lies beyond them. Areas come in
 * screen pixels from the top left and are scaled to the UI root's units.
 */
#include "scene_helpers/ScreenGui.h"

#include <utility>

#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/media/Texture.h"
#include "engine/ui/Root.h"

namespace game {

namespace {
// The one white texel every button box is drawn with, tinted by its colour.
engine::Asset<engine::Texture> WhiteTexture() {
    static engine::Asset<engine::Texture2D> texture;
    if (!texture) {
        texture = engine::MakeAsset<engine::Texture2D>(1, 1);
        texture->name = "ScreenGui white";
        texture->SetPixel(0, 0, engine::Color::white());
        texture->Apply();
    }
    return texture;
}
}  // namespace

ScreenGui::ScreenGui(std::string name) : m_name(std::move(name)) {}

ScreenGui::~ScreenGui() = default;

// The counts are left as they are, since EnsureRoot zeroes them when the next control builds a new
// root.
void ScreenGui::Destroy() {
    if (m_root) engine::Destroy(m_root);
    m_root = {};
    m_labels.clear();
    m_buttons.clear();
}

bool ScreenGui::EnsureRoot() {
    if (m_root) return true;
    // The root may have gone without Destroy being called; the kept controls hung under it, so
    // they are dropped and made afresh.
    m_labels.clear();
    m_buttons.clear();
    m_labelsDrawn = m_buttonsDrawn = 0;
    const auto uiRoot = ui::Root::Find();
    if (!uiRoot) return false;
    m_root = engine::GameObject::Create(m_name, uiRoot->transform());
    m_root->layer = uiRoot->gameObject()->layer;
    m_root->AddComponent<ui::Panel>()->depth = PanelDepth;
    m_scale = uiRoot->pixelSizeAdjustment();
    return true;
}

void ScreenGui::Begin() {
    m_labelsDrawn = m_buttonsDrawn = 0;
    // The widgets are made by the first control drawn, so a pass that draws
    // none leaves nothing behind.
    if (m_root)
        if (const auto uiRoot = ui::Root::Find()) m_scale = uiRoot->pixelSizeAdjustment();
}

int ScreenGui::Pixels(float screenPixels) const {
    // The product is rounded to a whole unit: 25 pixels at a scale of 1.5 give 37.5, which cannot
    // stay a fraction in a widget's size.
    return engine::Mathf::RoundToInt(screenPixels * m_scale);
}

engine::Ref<engine::GameObject> ScreenGui::NewNode(const char* name) const {
    auto node = engine::GameObject::Create(name, m_root->transform());
    node->layer = m_root->layer;
    return node;
}

void ScreenGui::Place(const Control& control, ui::Widget& widget, Area area) const {
    // The root's space has its origin at the screen's centre, y up.
    const float halfWidth = float(engine::Screen::width()) * 0.5f;
    const float halfHeight = float(engine::Screen::height()) * 0.5f;
    // On an 800 by 600 screen at scale 1.5, an area at (100, 50) lands at (-450, 375).
    control.node->transform()->SetLocalPosition(
        {(area.x - halfWidth) * m_scale, (halfHeight - area.y) * m_scale, 0});
    widget.pivot = ui::Pivot::TopLeft;
    widget.SetDimensions(Pixels(area.width), Pixels(area.height));
    // End may have hidden this node in an earlier pass.
    control.node->SetActive(true);
}

void ScreenGui::Label(Area area, std::string_view text, engine::Color color, int fontSize) {
    if (!EnsureRoot()) return;
    if (m_labelsDrawn == m_labels.size()) {
        Control& made = m_labels.emplace_back();
        made.node = NewNode("Label");
        made.label = made.node->AddComponent<ui::Label>();
        made.label->alignment = ui::Alignment::Left;
        made.label->SetOverflow(ui::Overflow::ClampContent);
    }
    // The count moves on before the widget is tested, so a lost label does not shift the controls
    // after it.
    Control& control = m_labels[m_labelsDrawn++];
    if (!control.label) return;
    Place(control, *control.label, area);
    control.label->color = color;
    control.label->SetFontSize(Pixels(float(fontSize)));
    control.label->SetText(std::string(text));
}

bool ScreenGui::Button(Area area, std::string_view text) {
    if (!EnsureRoot()) return false;
    if (m_buttonsDrawn == m_buttons.size()) {
        Control& made = m_buttons.emplace_back();
        made.node = NewNode("Button");
        made.box = made.node->AddComponent<ui::TextureWidget>();
        made.box->mainTexture = WhiteTexture();
        made.box->color = ButtonColor;
        made.button = made.node->AddComponent<ui::Button>();
        made.button->target = made.box;
        // The handler refers to the control itself, so a control must keep its address while the
        // list grows.
        made.button->onClick.Add([&made] { made.clicked = true; });
        const auto caption = engine::GameObject::Create("Text", made.node->transform());
        caption->layer = m_root->layer;
        made.label = caption->AddComponent<ui::Label>();
        made.label->depth = 1;
        made.label->alignment = ui::Alignment::Center;
        made.label->SetOverflow(ui::Overflow::ShrinkContent);
    }
    Control& control = m_buttons[m_buttonsDrawn++];
    if (!control.box || !control.label) return false;
    Place(control, *control.box, area);
    ui::AddWidgetCollider(control.node);
    control.label->pivot = ui::Pivot::Center;
    // The box's origin is its top left corner, so a 200 by 60 box has its caption centred at (100,
    // -30).
    control.label->transform()->SetLocalPosition(
        {float(control.box->width()) * 0.5f, -float(control.box->height()) * 0.5f, 0});
    control.label->SetDimensions(control.box->width(), control.box->height());
    control.label->color = engine::Color::white();
    control.label->SetFontSize(Pixels(float(ButtonFontSize)));
    control.label->SetText(std::string(text));
    // A click is reported once, by the first call for this button after it arrives, and cleared in
    // the same step.
    return std::exchange(control.clicked, false);
}

void ScreenGui::End() {
    // With five labels made and three drawn, those at index 3 and 4 are hidden but kept for a
    // later pass.
    for (size_t i = m_labelsDrawn; i < m_labels.size(); ++i)
        if (m_labels[i].node) m_labels[i].node->SetActive(false);
    for (size_t i = m_buttonsDrawn; i < m_buttons.size(); ++i) {
        if (m_buttons[i].node) m_buttons[i].node->SetActive(false);
        // A click on a button that is no longer drawn is not kept for later.
        m_buttons[i].clicked = false;
    }
}

}  // namespace game
