#pragma once
// The least of an immediate-mode GUI, for the developer overlays. Its owner
// runs one pass a frame: Begin, a call for each control it shows, End.
// Controls are placed in screen pixels from the screen's top-left corner and
// drawn by the UI toolkit's widgets under the UI root, on a panel of their
// own in front of every screen. As in any immediate-mode GUI a control is
// known by its place in the pass: the n-th label of a pass is drawn by the
// widget of the n-th label of the pass before, and a control that a pass
// does not draw is hidden at its End. Nothing is drawn while there is no UI
// root (the widgets are made under the first root found).

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace game {

class ScreenGui {
public:
    // In screen pixels: x from the left edge, y down from the top edge.
    struct Area {
        float x = 0, y = 0, width = 0, height = 0;
    };
    // In front of every screen's panels (their depths count up from 10000).
    static constexpr int PanelDepth = 1'000'000;
    // The size, in screen pixels, of a button's text.
    static constexpr int ButtonFontSize = 14;
    static constexpr engine::Color ButtonColor{0.25f, 0.25f, 0.25f, 0.85f};

    // The widgets' root takes this name.
    explicit ScreenGui(std::string name);
    // Leaves the widgets: the owner calls Destroy when it goes (engine
    // objects are not destroyed from a destructor).
    ~ScreenGui();
    ScreenGui(const ScreenGui&) = delete;
    ScreenGui& operator=(const ScreenGui&) = delete;

    void Begin();
    // Text at the area's top-left, wrapped at its width, clamped to it.
    void Label(Area area, std::string_view text, engine::Color color, int fontSize);
    // A box with its text centred; true in the first pass after a click on it.
    [[nodiscard]] bool Button(Area area, std::string_view text);
    void End();
    // Destroys the widgets; the next pass makes them again.
    void Destroy();

    // The widgets' root; none before a pass found a UI root.
    engine::Ref<engine::GameObject> root() const { return m_root; }

private:
    struct Control {
        engine::Ref<engine::GameObject> node;
        engine::Ref<ui::Label> label;
        engine::Ref<ui::TextureWidget> box;
        engine::Ref<ui::Button> button;
        bool clicked = false;
    };

    // The root under the UI root, made on first use; none without a UI root.
    bool EnsureRoot();
    // Places the node at the area and sizes the widget to it.
    void Place(const Control& control, ui::Widget& widget, Area area) const;
    engine::Ref<engine::GameObject> NewNode(const char* name) const;
    int Pixels(float screenPixels) const;

    std::string m_name;
    engine::Ref<engine::GameObject> m_root;
    float m_scale = 1;  // design pixels per screen pixel, for this pass
    // A deque: a button's click callback keeps the address of its control.
    std::deque<Control> m_labels, m_buttons;
    size_t m_labelsDrawn = 0, m_buttonsDrawn = 0;
};

}  // namespace game
