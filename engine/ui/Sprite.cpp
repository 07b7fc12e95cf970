/*
 * Fills draw calls for sprite and texture widgets, sizes them to their pictures and registers them
 * for content. Sprites look their name up in the atlas on each call, for sizing as for drawing, so
 * a changed name or atlas counts from the next call. A failed lookup keeps the base class's size,
 * or the texture the draw call came with.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Mathf.h"
#include "engine/media/Material.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Registration.h"

#include "engine/ui/Toolkit.h"

namespace ui {

ENGINE_COMPONENT(ui::Widget, "ui::Widget") {
    detail::RegisterWidgetFields(type);
}

ENGINE_COMPONENT(ui::Sprite, "ui::Sprite") {
    detail::RegisterWidgetFields(type);
    type.Field("atlas", &Sprite::atlas);
    type.Field("spriteName", &Sprite::spriteName);
    type.Field("type", &Sprite::type);
    type.Field("fillDirection", &Sprite::fillDirection);
    type.Field("fillAmount", &Sprite::fillAmount);
    type.Field("invert", &Sprite::invert);
}

ENGINE_COMPONENT(ui::TextureWidget, "ui::TextureWidget") {
    detail::RegisterWidgetFields(type);
    type.Field("mainTexture", &TextureWidget::mainTexture);
    type.Field("material", &TextureWidget::material);
}

const AtlasSprite* Sprite::GetAtlasSprite() const {
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

void Sprite::MakePixelPerfect() {
    Widget::MakePixelPerfect();
    const AtlasSprite* s = GetAtlasSprite();
    if (!s) return;
    if (type == SpriteType::Simple || type == SpriteType::Filled) {
        // A sprite 30 wide with side paddings of 1 and 1 becomes 32 wide.
        SetDimensions(s->width + s->paddingLeft + s->paddingRight,
                      s->height + s->paddingBottom + s->paddingTop);
    } else {
        // Side borders of 8 and 8 widen a width of 10 to 16, while a width of 100 stays.
        SetDimensions(std::max(width(), s->borderLeft + s->borderRight),
                      std::max(height(), s->borderBottom + s->borderTop));
    }
}

void Sprite::FillDrawCall(DrawCall& call) const {
    // A simple sprite keeps the kind the call came with.
    if (type == SpriteType::Sliced || type == SpriteType::Tiled)
        call.kind = DrawKind::SlicedSprite;
    else if (type == SpriteType::Filled)
        call.kind = DrawKind::FilledSprite;
    // A name the atlas lacks draws nothing (not the whole atlas picture).
    const AtlasSprite* s = GetAtlasSprite();
    // Past this test the atlas is known to be set, since the lookup yields null without one.
    if (!s) return;
    call.texture = atlas->texture;
    call.uv = atlas->UvOf(*s);
}

void TextureWidget::MakePixelPerfect() {
    Widget::MakePixelPerfect();
    if (!mainTexture) return;
    // A texture 256 wide gives 128 with uvRect.width 0.5, and 512 with 2.
    SetDimensions(engine::Mathf::RoundToInt(float(mainTexture->width()) * uvRect.width),
                  engine::Mathf::RoundToInt(float(mainTexture->height()) * uvRect.height));
}

void TextureWidget::FillDrawCall(DrawCall& call) const {
    call.texture = mainTexture;
    call.uv = uvRect;
}

namespace {
// The lambda does its work during static initialisation; the bool only gives it something to
// initialise. An enumerator added to either enum needs its own row here to get a name.
[[maybe_unused]] const bool kSpriteEnumNames = [] {
    engine::EnumNames::Register<SpriteType>({{"Simple", SpriteType::Simple},
                                             {"Sliced", SpriteType::Sliced},
                                             {"Tiled", SpriteType::Tiled},
                                             {"Filled", SpriteType::Filled}});
    engine::EnumNames::Register<FillDirection>({{"Horizontal", FillDirection::Horizontal},
                                                {"Vertical", FillDirection::Vertical},
                                                {"Radial90", FillDirection::Radial90},
                                                {"Radial180", FillDirection::Radial180},
                                                {"Radial360", FillDirection::Radial360}});
    return true;
}();
}  // namespace

void detail::LinkSprite() {}

}  // namespace ui
