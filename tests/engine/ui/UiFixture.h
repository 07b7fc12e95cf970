#pragma once
// A fresh engine with a UI root on a 720 x 1280 screen, where one screen
// pixel is one design pixel and design (0, 0) is the screen's centre.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/media/Collider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/Sprite.h"

namespace uitest {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        engine::Screen::Reset();
        engine::InputFeed::Reset();
        root = ui::Root::Create();
    }
    ~UiFixture() override { engine::InputFeed::Reset(); }

    // A panel object under the root.
    engine::Ref<ui::Panel> AddPanel(const std::string& name, int depth,
                                    engine::Ref<engine::Transform> parent = {}) {
        auto go = engine::GameObject::Create(name, parent ? parent : root->transform());
        go->layer = root->gameObject()->layer;
        auto panel = go->AddComponent<ui::Panel>();
        panel->depth = depth;
        return panel;
    }

    // A sprite of w x h at design position p, with a collider when asked.
    engine::Ref<ui::Sprite> AddSprite(const std::string& name, engine::Ref<engine::Transform> parent,
                                      int depth, engine::Vector3 p = {}, int w = 100, int h = 100,
                                      bool collider = true) {
        auto go = engine::GameObject::Create(name, parent);
        go->layer = root->gameObject()->layer;
        go->transform()->SetLocalPosition(p);
        auto sprite = go->AddComponent<ui::Sprite>();
        sprite->depth = depth;
        sprite->SetDimensions(w, h);
        if (collider) {
            auto box = go->AddComponent<engine::BoxCollider>();
            box->size = {float(w), float(h), 0};
        }
        return sprite;
    }

    static engine::Vector2 Screen(float x, float y) { return {360 + x, 640 + y}; }

    engine::test::TreeBuilder tree;
    engine::Ref<ui::Root> root;
};

}  // namespace uitest
