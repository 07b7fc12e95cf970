/*
 * Spreads the tab buttons over a wide window and returns them to their template places on a narrow
 * one. Collect records each button's place, tap area and plate width, and LateUpdate lays the bar
 * out from those records whenever the visible width changes, with CellWidth choosing between the
 * two layouts. Collect has to run while the buttons still stand in their template places, because
 * it takes whatever it finds as the template's.
 */
#include "screens/menu/TabBarLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Root.h"

namespace game {

namespace {

// A tab's plate: the child sprite the template names after its button, "Bg"
// at the end.
engine::Ref<ui::Sprite> PlateOf(const engine::Ref<engine::Transform>& button) {
    for (int i = 0; i < button->childCount(); ++i) {
        auto child = button->GetChild(i);
        if (!child) continue;
        const std::string_view name = child->gameObject()->name;
        if (name.size() >= 2 && name.substr(name.size() - 2) == "Bg")
            if (auto sprite = child->gameObject()->GetComponent<ui::Sprite>()) return sprite;
    }
    return {};
}

}  // namespace

// With 5 buttons at a pitch of 140, a window 1600 wide gives cells of 320 and one 2500 wide gives
// 500, cut to 400. At a pitch of 330 the 320 would crowd the buttons, so the answer is 0.
float TabBarLayout::CellWidth(float visibleWidth, float designPitch, int count) {
    if (count <= 0 || visibleWidth <= float(ui::Root::kDesignWidth)) return 0;
    const float cell = std::min(visibleWidth / float(count), kMaxCellWidth);
    // Never closer than the template's own places.
    return cell > designPitch ? cell : 0;
}

void TabBarLayout::Collect() {
    m_tabs.clear();
    auto bar = transform();
    if (!bar) return;
    for (int i = 0; i < bar->childCount(); ++i) {
        auto child = bar->GetChild(i);
        if (!child) continue;
        auto collider = child->gameObject()->GetComponent<engine::BoxCollider>();
        if (!collider) continue;
        Tab tab{child, collider, PlateOf(child), child->localPosition(), collider->size, 0};
        if (tab.plate) tab.plateWidth = tab.plate->width();
        m_tabs.push_back(tab);
    }
    std::sort(m_tabs.begin(), m_tabs.end(), [](const Tab& a, const Tab& b) { return a.place.x < b.place.x; });
    // The mean step between neighbours: places at -200, 0 and 200 give 400 / 2 = 200. A single
    // button has no step and gets 0.
    m_designPitch =
        m_tabs.size() > 1 ? (m_tabs.back().place.x - m_tabs.front().place.x) / float(m_tabs.size() - 1) : 0;
    // No window has this width, so the next LateUpdate lays out even if the window has not
    // changed.
    m_laidOutFor = -1;
}

void TabBarLayout::LateUpdate() {
    const float visible = ui::VisibleDesignSize().x;
    if (visible == m_laidOutFor) return;
    m_laidOutFor = visible;
    const int count = static_cast<int>(m_tabs.size());
    const float cell = CellWidth(visible, m_designPitch, count);
    for (int i = 0; i < count; ++i) {
        Tab& tab = m_tabs[static_cast<size_t>(i)];
        if (!tab.button) continue;
        // Each pass starts from the recorded values, so repeated resizing does not add up.
        engine::Vector3 place = tab.place;
        engine::Vector3 size = tab.colliderSize;
        int plateWidth = tab.plateWidth;
        if (cell > 0) {
            // Centres the row on 0: three cells of 300 stand at -300, 0 and 300, with plates and
            // tap areas 294 wide.
            place.x = (float(i) - float(count - 1) * 0.5f) * cell;
            const int width = engine::Mathf::RoundToInt(cell) - kPlateGap;
            size.x = float(width);
            plateWidth = width;
        }
        tab.button->SetLocalPosition(place);
        if (tab.collider) tab.collider->size = size;
        if (tab.plate && plateWidth > 0) tab.plate->SetWidth(plateWidth);
    }
}

}  // namespace game
