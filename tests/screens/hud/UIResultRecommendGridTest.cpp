#include "screens/hud/UIResultRecommendGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace {

using engine::Vector3;
using game::UIResultRecommendGrid;

class UIResultRecommendGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = engine::GameObject::Create("grid");
        grid = root->AddComponent<UIResultRecommendGrid>();
        grid->arrangement = ui::Arrangement::Vertical;
        grid->sorting = ui::Sorting::Vertical;
        grid->cellHeight = 150;
        grid->cellWidth = 600;
    }
    void TearDown() override { engine::Destroy(root); }

    // Slots whose order numbers are their vertical positions; 0 or below is
    // a slot without a number.
    void AddSlots(const std::vector<float>& numbers) {
        for (float number : numbers) {
            auto slot =
                engine::GameObject::Create("n" + std::to_string(static_cast<int>(number)), root->transform());
            slot->transform()->SetLocalPosition(Vector3(0, number, 3));
        }
    }
    // The slots' names from the top of the list down, and their heights.
    std::vector<std::pair<std::string, float>> FromTheTop() const {
        std::vector<std::pair<std::string, float>> list;
        for (const auto& child : ui::SortedChildren(*root->transform(), false, ui::Sorting::Vertical))
            list.emplace_back(child->gameObject()->name, child->localPosition().y);
        return list;
    }

    engine::Ref<engine::GameObject> root;
    engine::Ref<UIResultRecommendGrid> grid;
};

TEST_F(UIResultRecommendGridTest, TheAdvertTakesRoomAtTheTopOfTheColumn) {
    AddSlots({2, 12, -40, 7});
    grid->Reposition();
    using Row = std::pair<std::string, float>;
    EXPECT_EQ(FromTheTop(),
              (std::vector<Row>{{"n12", -87.5f}, {"n7", -342.5f}, {"n2", -492.5f}, {"n-40", -642.5f}}));
    EXPECT_EQ(root->transform()->GetChild(0)->localPosition().z, 3) << "each slot keeps its depth";

    // Without the advert the slots are a cell apart from the top.
    grid->mHasNativeAd = false;
    grid->Reposition();
    EXPECT_EQ(FromTheTop(), (std::vector<Row>{{"n12", 0}, {"n7", -150}, {"n2", -300}, {"n-40", -450}}));
}

TEST_F(UIResultRecommendGridTest, ThePivotShiftAllowsForTheAdvert) {
    struct Case {
        bool advert;
        int slots;
        float top;  // the first slot's height with a centred pivot
    } cases[] = {
        // Three slots with the advert: the block spans 1 − 2 cells, half the
        // advert's room and a quarter of its height below the top.
        {true, 3, -87.5f - 0.5f * ((1 - 2) * 150.0f - 0.5f * (150 + 350 + 10) - 0.25f * 350)},
        {true, 1, -87.5f - 0.5f * (0.25f * 350)},
        {false, 3, 0 - 0.5f * (-2 * 150.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.advert) + " " + std::to_string(c.slots));
        for (int i = root->transform()->childCount() - 1; i >= 0; --i)
            engine::Destroy(root->transform()->GetChild(i)->gameObject());
        std::vector<float> numbers;
        for (int i = c.slots; i > 0; --i) numbers.push_back(static_cast<float>(i));
        AddSlots(numbers);
        grid->mHasNativeAd = c.advert;
        grid->pivot = ui::Pivot::Center;
        grid->Reposition();
        EXPECT_FLOAT_EQ(FromTheTop().front().second, c.top);
        EXPECT_FLOAT_EQ(root->transform()->GetChild(0)->localPosition().x, 0)
            << "one column: no horizontal shift";
    }
}

}  // namespace
