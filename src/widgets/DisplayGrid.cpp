/*
 * Shows a world picture through one cached material and lowers that material's dissolve amount
 * frame by frame until the end action runs. Update first puts the picture at its panel's place in
 * the draw order, then advances m_time if Play was called. After a finished run m_time stays at 0,
 * so ResetToBeginning has to come before the next Play, or the end action runs on the next frame.
 */
#include "widgets/DisplayGrid.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Panel.h"

ENGINE_COMPONENT(game::DisplayGrid, "DisplayGrid") {
    type.Field("m_name", &game::DisplayGrid::m_name);
    type.Field("m_textureRenderer", &game::DisplayGrid::m_textureRenderer);
    type.Field("m_speed", &game::DisplayGrid::m_speed);
}

namespace game {

namespace {

// The climb starts at the node itself, so the nearest panel wins; the result is empty when neither
// the node nor an ancestor has one.
engine::Ref<ui::Panel> PanelAbove(engine::Ref<engine::Transform> node) {
    for (; node; node = node->parent())
        if (auto panel = node->gameObject()->GetComponent<ui::Panel>()) return panel;
    return {};
}

// The queue of the panel's first draw call; past the last call when it
// draws nothing yet.
int FirstQueueOf(const ui::Panel& panel) {
    const std::vector<ui::DrawCall> calls = ui::CollectDrawList();
    size_t index = 0;
    // A deeper panel also ends the count, so a panel without draw calls gets the place it would
    // take by depth. With three calls before it the result is StartingRenderQueue + 3.
    while (index < calls.size() && calls[index].panel.get() != &panel &&
           calls[index].panelDepth <= panel.depth)
        ++index;
    return ui::StartingRenderQueue + static_cast<int>(index);
}

}  // namespace

engine::Asset<engine::Material> DisplayGrid::Material() {
    if (!m_material && m_textureRenderer) m_material = m_textureRenderer->material();
    return m_material;
}

void DisplayGrid::SetName(const std::string& name) {
    if (!m_name) return;
    m_name->spriteName = name;
    m_name->MakePixelPerfect();
}

void DisplayGrid::SetTexture(engine::Asset<engine::Texture> texture, int /*depth*/) {
    if (!m_textureRenderer) return;
    if (auto material = Material()) material->setMainTexture(std::move(texture));
    FollowPanel();
}

void DisplayGrid::FollowPanel() {
    if (!m_textureRenderer) return;
    const auto panel = PanelAbove(m_textureRenderer->transform());
    if (!panel) return;
    const int queue = FirstQueueOf(*panel);
    if (auto material = Material()) material->setRenderQueue(queue);
    auto transform = m_textureRenderer->transform();
    // Picture and frame get the same queue, so the sorting order, one below the picture's, is what
    // puts the frame first.
    if (transform->childCount() > 0)
        if (auto frame = transform->GetChild(0)->gameObject()->GetComponent<engine::Renderer>();
            frame && frame->sharedMaterial) {
            frame->sharedMaterial->setRenderQueue(queue);
            frame->sortingOrder = m_textureRenderer->sortingOrder - 1;
        }
}

void DisplayGrid::ResetToBeginning() {
    m_time = 1;
    m_isGo = false;
    // Written at once, because Update sets the amount only while playing.
    if (auto material = Material()) material->SetFloat(kAmountName, 1);
}

void DisplayGrid::Update() {
    FollowPanel();
    if (!m_isGo) return;
    // At speed 0.6 a frame of 0.02 s takes off 0.012, so a full dissolve needs 84 such frames.
    m_time -= engine::Time::delta() * m_speed;
    if (m_time <= 0) {
        m_time = 0;
        if (m_onFinished) m_onFinished();
        m_isGo = false;
    }
    // The end action may have reset the display: the amount it left is shown.
    if (m_time >= 0)
        if (auto material = Material()) material->SetFloat(kAmountName, m_time);
}

}  // namespace game
