// The pickup inspection tool's descriptions of a tile and of a material.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "engine/media/Texture.h"
#include "framework/QvLog.h"
#include "tiles/QvTestPrintTileOfPickup.h"
#include "tiles/Tile.h"

namespace {

using Tool = game::QvTestPrintTileOfPickup;

// Compares whole strings, so the order of the pieces and the mark after each one are part of what
// is checked.
class PickupDescriptionTest : public ::testing::Test {
protected:
    // The flag is static and would otherwise stay on for later tests, which would then log their
    // descriptions too.
    void TearDown() override { game::QvLog::LOG_PICKUP_COLOR = false; }

    engine::Ref<game::Tile> PickupTile(int typeVal) {
        auto tile = tree.Add<game::Tile>("Tile");
        tile->TypeVal = typeVal;
        return tile;
    }
    // Sets three values and leaves the rest unset, which is why the expected texts show zeros and
    // null for the others.
    static engine::Asset<engine::Material> MaterialOf(const char* shaderName) {
        auto material = engine::MakeAsset<engine::Material>(engine::Shader::Register(shaderName, 2000));
        material->SetFloat("_Specular", 0.5f);
        material->SetFloat("_Gloss", 2);
        material->SetColor("_Color", engine::Color(1, 0, 0, 1));
        return material;
    }

    engine::test::TreeBuilder tree;
    engine::test::LogCapture log;
};

TEST_F(PickupDescriptionTest, APickupTileIsDescribedPieceByPiece) {
    auto tile = PickupTile(81);
    EXPECT_EQ(Tool::getPickupMsg(*tile), "是拾取--->");

    // The tile has an addition but no offset/pickup child yet, so the description stops at the
    // missing child.
    tile->SetAdditionTransform(tree.Add("Gem")->transform());
    EXPECT_EQ(Tool::getPickupMsg(*tile), "是拾取--->拾取存在 Gem--->offect不存在--->");

    // With the child in place, but no renderer and the colour flag off, the text ends one piece
    // later.
    tree.Add("Gem/offset/pickup");
    EXPECT_EQ(Tool::getPickupMsg(*tile), "是拾取--->拾取存在 Gem--->子存在--->");

    auto renderer = tree.Add<engine::MeshRenderer>("Gem/offset/pickup");
    renderer->sharedMaterial = MaterialOf("Game/Pickup");
    game::QvLog::LOG_PICKUP_COLOR = true;
    const std::string text = Tool::getPickupMsg(*tile);
    // The material's description is one appended piece: its own last mark
    // is followed by the builder's.
    EXPECT_EQ(text,
              "是拾取--->拾取存在 Gem--->子存在--->meshRenderer存在--->m.shadername = Game/Pickup--->"
              "SpecularLevel= 0.5--->getGloss= 2--->shader color = RGBA(1.000, 0.000, 0.000, 1.000)--->"
              "texture null--->--->");
    // The finished text is logged once, as a single error, not piece by piece.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, text), 1);

    // Any other tile is not described.
    tile->TypeVal = 82;
    // The addition, the renderer and the flag are all still in place; the type value alone makes
    // the result empty.
    EXPECT_EQ(Tool::getPickupMsg(*tile), "");
}

TEST_F(PickupDescriptionTest, ARefractiveShaderListsItsEightValuesInOrder) {
    // _Specular and _Color from the helper are not in the refractive list and do not appear;
    // _Gloss is, hence "_Gloss2".
    auto material = MaterialOf("Game/Refractive Glass");
    material->SetColor("_ColorS", engine::Color(0, 1, 0, 1));
    material->SetFloat("_Opacity", 0.25f);
    auto texture = engine::MakeAsset<engine::Texture2D>(2, 2);
    // A texture is printed by its name, and an unset one such as _ReflectTex as null.
    texture->name = "sky";
    material->SetTexture("_RefractTex", texture);
    // The last argument decides about logging; with false the text is just returned.
    const std::string text = Tool::getShaderMsg(material, Tool::stticRefractive, false);
    EXPECT_EQ(text,
              "m.shadername = Game/Refractive Glass--->"
              "_ColorDRGBA(0.000, 0.000, 0.000, 0.000)--->_ColorSRGBA(0.000, 1.000, 0.000, 1.000)--->"
              "_ColorRRGBA(0.000, 0.000, 0.000, 0.000)--->_Gloss2--->_ReflectTexnull--->_RefractTexsky--->"
              "_Refraction0--->_Opacity0.25--->");
    EXPECT_FALSE(log.Contains("m.shadername"));

    // A material without a shader and a missing material give the same text. Only this call asks
    // for logging, so the count below is one.
    EXPECT_EQ(Tool::getShaderMsg(engine::MakeAsset<engine::Material>(), Tool::stticRefractive, true),
              "shader不存在--->");
    EXPECT_EQ(Tool::getShaderMsg({}, Tool::stticRefractive, false), "shader不存在--->");
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "shader不存在--->"), 1);
}

}  // namespace
