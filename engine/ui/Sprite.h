#pragma once
// A widget showing one named sprite of an atlas: simple (stretched), sliced
// (borders kept, centre stretched), tiled, or filled to `fillAmount` along a
// horizontal, vertical or radial direction.

#include <string>

#include "engine/core/Asset.h"
#include "engine/media/Material.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Widget.h"

namespace ui {

enum class SpriteType { Simple, Sliced, Tiled, Filled };
enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Sprite : public Widget {
public:
    engine::Asset<Atlas> atlas;
    std::string spriteName;
    SpriteType type = SpriteType::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount = 1;
    bool invert = false;

    // The atlas entry of spriteName, or none.
    const AtlasSprite* GetAtlasSprite() const;
    // Simple and filled sprites take the sprite's size (with its padding);
    // sliced and tiled ones grow to hold their borders.
    void MakePixelPerfect() override;
    void FillDrawCall(DrawCall& call) const override;
};

class TextureWidget : public Widget {
public:
    engine::Asset<engine::Texture> mainTexture;
    engine::Asset<engine::Material> material;
    engine::Rect uvRect{0, 0, 1, 1};

    // Takes the texture's size over the uv rectangle.
    void MakePixelPerfect() override;
    void FillDrawCall(DrawCall& call) const override;
};

}  // namespace ui
