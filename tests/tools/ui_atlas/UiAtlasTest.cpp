// The screens' common atlas as the build draws it: every sprite a screen
// template names from it is in it, inside its picture and not blank (a
// name the atlas lacks would draw nothing).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "UiAtlas.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Font.h"

namespace {

// The sprite names of a template that name the atlas, with their places.
void NamedFromAtlas(const nlohmann::json& node, const std::string& where,
                    const std::function<void(const std::string&, const std::string&)>& visit) {
    for (const auto& component : node.value("components", nlohmann::json::array())) {
        const auto fields = component.value("fields", nlohmann::json::object());
        if (component.value("type", "") != "ui::Sprite" || !fields.contains("atlas")) continue;
        if (fields["atlas"].value("$asset", "") != tools::ui_atlas::kAtlasPath) continue;
        visit(fields.value("spriteName", ""), where + "/" + node.value("name", "?"));
    }
    for (const auto& child : node.value("children", nlohmann::json::array()))
        NamedFromAtlas(child, where + "/" + node.value("name", "?"), visit);
}

TEST(UiAtlasTest, EverySpriteTheScreensNameFromItIsInItsPictureAndNotBlank) {
    ui::InstallLoaders();
    const auto atlas = engine::Resources::Load<ui::Atlas>(tools::ui_atlas::kAtlasPath);
    ASSERT_TRUE(atlas);
    const auto picture = atlas->texture.as<engine::Texture2D>();
    ASSERT_TRUE(picture);
    EXPECT_EQ(atlas->sprites.size(), tools::ui_atlas::SpriteNames().size()) << "an entry was refused";

    int named = 0;
    for (const auto& file : std::filesystem::directory_iterator("resources/Prefab/UI")) {
        std::ifstream in(file.path());
        const auto doc = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << file.path();
        NamedFromAtlas(doc["root"], file.path().filename().string(), [&](const std::string& name,
                                                                           const std::string& where) {
            ++named;
            const ui::AtlasSprite* sprite = atlas->GetSprite(name);
            ASSERT_TRUE(sprite) << where << " names " << name;
            ASSERT_LE(sprite->x + sprite->width, picture->width()) << name;
            ASSERT_LE(sprite->y + sprite->height, picture->height()) << name;
            float coverage = 0;
            for (int y = sprite->y; y < sprite->y + sprite->height; ++y)
                for (int x = sprite->x; x < sprite->x + sprite->width; ++x)
                    coverage += picture->GetPixel(x, picture->height() - 1 - y).a;  // rows from the bottom
            EXPECT_GT(coverage, 0.1f * sprite->width * sprite->height) << name << " is (nearly) blank";
        });
    }
    EXPECT_GT(named, 50) << "the menu's, the run's and the result's screens name their sprites from it";
}

}  // namespace
