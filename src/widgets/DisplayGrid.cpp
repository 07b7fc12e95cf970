#include "widgets/DisplayGrid.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

ENGINE_COMPONENT(game::DisplayGrid, "DisplayGrid") {
    type.Field("m_name", &game::DisplayGrid::m_name);
    type.Field("m_textureRenderer", &game::DisplayGrid::m_textureRenderer);
    type.Field("m_speed", &game::DisplayGrid::m_speed);
}

namespace game {

namespace {
constexpr int kPictureQueue = 2001;
constexpr int kFrameQueue = 2000;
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
    if (m_textureRenderer->sharedMaterial) m_textureRenderer->sharedMaterial->setRenderQueue(kPictureQueue);
    auto transform = m_textureRenderer->transform();
    if (transform->childCount() > 0)
        if (auto frame = transform->GetChild(0)->gameObject()->GetComponent<engine::Renderer>();
            frame && frame->sharedMaterial)
            frame->sharedMaterial->setRenderQueue(kFrameQueue);
    if (auto material = Material()) material->setMainTexture(std::move(texture));
}

void DisplayGrid::ResetToBeginning() {
    m_time = 1;
    m_isGo = false;
    if (auto material = Material()) material->SetFloat(kAmountName, 1);
}

void DisplayGrid::Update() {
    if (!m_isGo) return;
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
