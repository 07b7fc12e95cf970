#pragma once
// On the level sets' header template: the header backgrounds of the three
// sets, set on the template. A set whose picture the template leaves empty
// shows the card picture of its first world (Picture).

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/media/Texture.h"
#include "engine/ui/Sprite.h"
#include "state/LevelCatalogueData.h"

namespace game {

class LevelSetTopItem : public engine::Behaviour {
public:
    engine::Asset<engine::Texture> HalloWeen, Christmas, IP;

    // The set's picture on the template, else that of its first world
    // (none for a set without worlds).
    engine::Asset<engine::Texture> Picture(shared::LevelSetDataModule::ELevelSetName set,
                                           int firstWorld) const;
    // Shows the set's picture on the widget, its middle cut to the widget's
    // shape (a world's square card picture in a wide header).
    void Show(ui::TextureWidget& widget, shared::LevelSetDataModule::ELevelSetName set, int firstWorld) const;
};

}  // namespace game
