/*
 * Picks the background picture for a set's header and fits it to the header's widget. Show asks
 * Picture for the texture, assigns it and then narrows the uv rectangle, so that the middle is cut
 * out without distortion. The component keeps no state beyond its three registered template
 * fields.
 */
#include "screens/catalogue/LevelSetTopItem.h"

#include "engine/core/ComponentRegistry.h"
#include "widgets/ImageTools.h"

ENGINE_COMPONENT(game::LevelSetTopItem, "LevelSetTopItem") {
    type.Field("HalloWeen", &game::LevelSetTopItem::HalloWeen);
    type.Field("Christmas", &game::LevelSetTopItem::Christmas);
    type.Field("IP", &game::LevelSetTopItem::IP);
}

namespace game {

engine::Asset<engine::Texture> LevelSetTopItem::Picture(shared::LevelSetDataModule::ELevelSetName set,
                                                        int firstWorld) const {
    using Name = shared::LevelSetDataModule::ELevelSetName;
    const auto& own = set == Name::HalloWeen ? HalloWeen : set == Name::Christmas ? Christmas : IP;
    if (own || firstWorld < 1) return own;
    return ImageTools::GetWorldNodeTexture(firstWorld, ImageTools::kDefaultWorldPath);
}

void LevelSetTopItem::Show(ui::TextureWidget& widget, shared::LevelSetDataModule::ELevelSetName set,
                           int firstWorld) const {
    widget.mainTexture = Picture(set, firstWorld);
    widget.uvRect = {0, 0, 1, 1};
    const auto& picture = widget.mainTexture;
    if (!picture || picture->width() < 1 || picture->height() < 1 || widget.width() < 1 ||
        widget.height() < 1)
        return;
    const float pictureShape = float(picture->width()) / float(picture->height());
    const float widgetShape = float(widget.width()) / float(widget.height());
    if (pictureShape < widgetShape) {
        // A square 512x512 picture in a 1024x256 widget has shapes 1 and 4, so share is 0.25 and
        // the rectangle {0, 0.375, 1, 0.25}: full width, middle quarter of the height.
        const float share = pictureShape / widgetShape;
        widget.uvRect = {0, (1 - share) * 0.5f, 1, share};
    } else {
        const float share = widgetShape / pictureShape;
        widget.uvRect = {(1 - share) * 0.5f, 0, share, 1};
    }
}

}  // namespace game
