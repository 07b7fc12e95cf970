#pragma once
// A three-dimensional world tile built from text meshes and quads: the
// world's title picture, its progress percentage, gems, a padlock with a
// half overlay while it is locked, an endless mark, and a "new" mark on
// world 8 until it was entered. Hidden parts are moved away, not switched
// off (TransformUtils::Hide).

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "engine/media/Texture.h"

namespace game {

class WorldDisplay : public engine::Behaviour {
public:
    static constexpr int newLevel = 8;
    static constexpr const char* overlayName = "_Ammount";
    static constexpr float overlayAmmount = 0.5f;
    static constexpr float oneDigitGemsTotalX = 0.34f;
    static constexpr float twoDigitGemsTotalX = 0.664f;
    static constexpr float oneDigitGemsIconX = -0.93f;
    static constexpr float twoDigitGemsIconX = -1.242f;

    engine::Ref<engine::Renderer> border, padlock, infinity;
    engine::Ref<engine::TextMesh> worldPercent, worldPercentOutline, worldGems, worldGemsOutline,
        worldGemsTotal, worldGemsTotalOutline;
    engine::Ref<engine::Renderer> worldGemsIcon, worldGemsIconOutline;
    engine::Ref<engine::GameObject> worldGemsGroup;
    engine::Ref<engine::Renderer> worldTitleQuad;
    engine::Ref<engine::GameObject> worldNewQuad;

    // Fills the tile. lightColor, midColor, darkColor and gemsMax have no
    // effect.
    void Configure(const std::string& name, engine::Color lightColor, engine::Color lightAltColor,
                   engine::Color midColor, engine::Color midAltColor, engine::Color darkColor,
                   int progressPercent, int gemsEarned, int gemsMax, bool startLocked, bool isEndless);
    // The tile's own material shows the world's picture, or the overlay amount.
    void SetTexture(engine::Asset<engine::Texture> worldImage);
    void SetOverlay(float overlayPercent);
    // The resource at the path becomes the material's main picture when it is
    // a 2D picture; otherwise the main picture is cleared.
    static void LoadTextureNativePNG(const std::string& resourceFilePath, engine::Material& targetMaterial);
    // Whether the world was entered (the world selection's stored mark).
    static bool HasEnterLevel(int level);

private:
    engine::Asset<engine::Material> OwnMaterial();
};

}  // namespace game
