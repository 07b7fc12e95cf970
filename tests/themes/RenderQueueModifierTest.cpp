// The render-queue follower of a 3-D object shown among the widgets.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "themes/RenderQueueModifier.h"

namespace {

using game::RenderQueueModifier;

// Builds a model of two renderers, parent and child, beside one widget in a panel. Both renderers
// begin with the same shared material, so a write to the shared one would show up in both.
class RenderQueueModifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        tree.Add<ui::Panel>("UI");
        widget = tree.Add<ui::Sprite>("UI/Icon");
        shared = engine::MakeAsset<engine::Material>();
        // A queue far from the widget's, so an untouched material is easy to tell from a written
        // one.
        shared->setRenderQueue(2000);
        for (const char* path : {"Model", "Model/Part"})
            tree.Add<engine::MeshRenderer>(path)->sharedMaterial = shared;
        modifier = tree.Add<RenderQueueModifier>("Model");
        modifier->target = widget;
    }
    // Reads each renderer's own material, the parent's first and then the child's.
    std::vector<int> Queues() {
        std::vector<int> queues;
        for (const auto& renderer :
             engine::GameObject::Find("Model")->GetComponentsInChildren<engine::MeshRenderer>())
            queues.push_back(renderer->material()->renderQueue());
        return queues;
    }

    engine::test::TreeBuilder tree;
    engine::Ref<ui::Sprite> widget;
    engine::Asset<engine::Material> shared;
    engine::Ref<RenderQueueModifier> modifier;
};

TEST_F(RenderQueueModifierTest, TakesOneAboveOrBelowTheWidgetsQueueOnTheRenderersOwnMaterials) {
    // The widget draws at 3000 here, so Front gives 3001 and Back gives 2999.
    for (auto [type, expected] : {std::pair{RenderQueueModifier::RenderType::Front, 3001},
                                  std::pair{RenderQueueModifier::RenderType::Back, 2999}}) {
        SCOPED_TRACE(expected);
        modifier->type = type;
        // Zero is the value before any queue was written, so both passes start alike.
        modifier->lastQueue = 0;
        tree.Frame();
        ASSERT_EQ(modifier->renderers.size(), 2u);
        EXPECT_EQ(modifier->lastQueue, expected);
        EXPECT_EQ(Queues(), (std::vector<int>{expected, expected}));
        EXPECT_EQ(shared->renderQueue(), 2000);
    }
}

TEST_F(RenderQueueModifierTest, WritesTheMaterialsAgainOnlyWhenTheWidgetsQueueChanges) {
    tree.Frame();
    const auto part = engine::GameObject::Find("Model/Part")->GetComponent<engine::MeshRenderer>();
    // A value the modifier would never choose. It survives the next frame because the widget's
    // queue is unchanged, and is replaced once that queue moves on.
    part->material()->setRenderQueue(1234);
    tree.Frame();
    EXPECT_EQ(Queues(), (std::vector<int>{3001, 1234}));

    // A widget drawn before it moves it one queue on.
    tree.Add<ui::Sprite>("UI/Earlier")->depth = -1;
    tree.Frame();
    EXPECT_EQ(modifier->lastQueue, 3002);
    EXPECT_EQ(Queues(), (std::vector<int>{3002, 3002}));
}

TEST_F(RenderQueueModifierTest, DoesNothingWhileTheWidgetOrItsDrawCallIsMissing) {
    // An inactive widget has no draw call to follow; clearing the target afterwards covers the
    // second case. Neither frame may write a queue.
    widget->gameObject()->SetActive(false);
    tree.Frame();
    modifier->target = {};
    tree.Frame();
    EXPECT_EQ(modifier->lastQueue, 0);
    EXPECT_EQ(Queues(), (std::vector<int>{2000, 2000}));
}

}  // namespace
