/*
 * Re-reads the main camera and the UI root's column every LateUpdate, writes the column to the
 * camera, and keeps a second camera only while the column is not the whole window.
 */
#include "launcher/MenuViewColumn.h"

#include "engine/ui/Root.h"

namespace game {

namespace {
const engine::Rect kWholeWindow{0, 0, 1, 1};
}  // namespace

void MenuViewColumn::LateUpdate() {
    auto camera = engine::Camera::main();
    // When another camera has become the main one, the earlier one gets its full rectangle back
    // before the reference moves on.
    if (m_camera && m_camera != camera && m_camera->alive()) m_camera->rect = kWholeWindow;
    m_camera = camera;
    if (!camera) {
        DropFill();
        return;
    }
    const auto root = ui::Root::Find();
    const engine::Rect column = root ? root->column() : kWholeWindow;
    if (!(camera->rect == column)) camera->rect = column;
    if (column == kWholeWindow) {
        DropFill();
        return;
    }
    if (!m_fill || !m_fill->alive()) {
        auto object = engine::GameObject::Create("Menu Side Fill");
        m_fill = object->AddComponent<engine::Camera>();
        m_fill->cullingMask = 0;
        m_fill->clearFlags = engine::CameraClearFlags::SolidColor;
    }
    // One depth lower, the fill draws first and the scene covers it inside the column.
    m_fill->depth = camera->depth - 1;
    m_fill->backgroundColor = camera->backgroundColor;
}

void MenuViewColumn::OnDestroy() {
    if (m_camera && m_camera->alive()) m_camera->rect = kWholeWindow;
    m_camera = {};
    DropFill();
}

void MenuViewColumn::DropFill() {
    if (m_fill && m_fill->alive()) engine::Destroy(m_fill->gameObject());
    m_fill = {};
}

}  // namespace game
