/*
 * Fills a world tile's meshes and quads from the values passed to Configure. Each call picks
 * between locked and open, and between endless and counted, and sets the padlock, overlay and
 * percentage for either case, so a tile can be filled again. Title, icons and the tile itself are
 * coloured or textured through their renderers' materials, and the tile's picture and overlay
 * amount share the material on this object. Parts left unassigned are mostly skipped by null
 * checks.
 */
#include "widgets/WorldDisplay.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "repository/ResourcesManager.h"
#include "scene_helpers/TransformUtils.h"
#include "state/SelectViewShared.h"

ENGINE_COMPONENT(game::WorldDisplay, "WorldDisplay") {
    using game::WorldDisplay;
// The registered name is the member's own name as text, so renaming a member also renames its
// field.
#define WORLD_DISPLAY_FIELD(name) type.Field(#name, &WorldDisplay::name);
    WORLD_DISPLAY_FIELD(border)
    WORLD_DISPLAY_FIELD(padlock)
    WORLD_DISPLAY_FIELD(infinity)
    WORLD_DISPLAY_FIELD(worldPercent)
    WORLD_DISPLAY_FIELD(worldPercentOutline)
    WORLD_DISPLAY_FIELD(worldGems)
    WORLD_DISPLAY_FIELD(worldGemsOutline)
    WORLD_DISPLAY_FIELD(worldGemsTotal)
    WORLD_DISPLAY_FIELD(worldGemsTotalOutline)
    WORLD_DISPLAY_FIELD(worldGemsIcon)
    WORLD_DISPLAY_FIELD(worldGemsIconOutline)
    WORLD_DISPLAY_FIELD(worldGemsGroup)
    WORLD_DISPLAY_FIELD(worldTitleQuad)
    WORLD_DISPLAY_FIELD(worldNewQuad)
#undef WORLD_DISPLAY_FIELD
}

namespace game {

namespace {
void SetText(const engine::Ref<engine::TextMesh>& mesh, const std::string& text) {
    if (mesh) mesh->text = text;
}

// Reads the whole position first so that y and z stay as they were laid out.
void SetLocalX(const engine::Ref<engine::Component>& component, float x) {
    if (!component) return;
    auto transform = component->transform();
    engine::Vector3 position = transform->localPosition();
    position.x = x;
    transform->SetLocalPosition(position);
}
}  // namespace

// Needs a renderer on the tile's own object; without one the result is empty, and SetTexture and
// SetOverlay do nothing.
engine::Asset<engine::Material> WorldDisplay::OwnMaterial() {
    auto renderer = gameObject()->GetComponent<engine::Renderer>();
    return renderer ? renderer->material() : engine::Asset<engine::Material>();
}

void WorldDisplay::Configure(const std::string& name, engine::Color /*lightColor*/,
                             engine::Color lightAltColor, engine::Color /*midColor*/,
                             engine::Color midAltColor, engine::Color /*darkColor*/, int progressPercent,
                             int gemsEarned, int /*gemsMax*/, bool startLocked, bool isEndless) {
    if (worldPercent) worldPercent->color = lightAltColor;
    // The name is the suffix of the title resource: "8" loads "WorldTitle8".
    if (worldTitleQuad)
        if (auto material = worldTitleQuad->material()) LoadTextureNativePNG("WorldTitle" + name, *material);
    if (startLocked) {
        TransformUtils::Show(padlock);
        SetOverlay(overlayAmmount);
    } else {
        TransformUtils::Hide(padlock);
        // The amount stays in the material between calls, so an open tile has to clear the overlay
        // of an earlier locked state.
        SetOverlay(0);
    }
    // Locked and endless tiles get an empty text rather than no update, which removes an earlier
    // percentage; otherwise 72 becomes "72%".
    const std::string percent = startLocked || isEndless ? "" : std::to_string(progressPercent) + "%";
    SetText(worldPercent, percent);
    SetText(worldPercentOutline, percent);
    if (isEndless) {
        TransformUtils::Show(infinity);
        if (infinity)
            if (auto material = infinity->material()) material->SetColor("_ColorR", lightAltColor);
        // The gem texts and colours are left untouched for an endless world, since their whole
        // group is hidden.
        TransformUtils::Hide(worldGemsGroup);
    } else {
        TransformUtils::Hide(infinity);
        if (worldGemsIcon)
            if (auto material = worldGemsIcon->material()) material->setColor(midAltColor);
        if (worldGems) worldGems->color = midAltColor;
        if (worldGemsTotal) worldGemsTotal->color = midAltColor;
        SetText(worldGems, std::to_string(gemsEarned));
        SetText(worldGemsOutline, std::to_string(gemsEarned));
        // A wider number needs more room, so the total and the icon move apart from 10 gems on.
        // With 9 they sit at x 0.34 and -0.93, with 10 at 0.664 and -1.242; three digits use the
        // same places as two.
        const bool twoDigits = gemsEarned > 9;
        SetLocalX(worldGemsTotal, twoDigits ? twoDigitGemsTotalX : oneDigitGemsTotalX);
        SetLocalX(worldGemsIcon, twoDigits ? twoDigitGemsIconX : oneDigitGemsIconX);
    }
    if (worldNewQuad) {
        // The name is compared as text, so it must be exactly "8". The stored mark is looked up
        // only when the name matches.
        const bool isNew = name == std::to_string(newLevel) && !HasEnterLevel(newLevel);
        // Unlike the padlock and the endless mark, this object is also switched active or
        // inactive.
        worldNewQuad->SetActive(isNew);
        TransformUtils::SetVisibility(worldNewQuad, isNew);
    }
}

void WorldDisplay::SetTexture(engine::Asset<engine::Texture> worldImage) {
    if (auto material = OwnMaterial()) material->setMainTexture(std::move(worldImage));
}

void WorldDisplay::SetOverlay(float overlayPercent) {
    if (auto material = OwnMaterial()) material->SetFloat(overlayName, overlayPercent);
}

void WorldDisplay::LoadTextureNativePNG(const std::string& resourceFilePath,
                                        engine::Material& targetMaterial) {
    const auto loaded = ResourcesManager::Load<engine::Texture>(resourceFilePath);
    // Clearing the picture, instead of keeping the old one, prevents a refilled tile from showing
    // another world's title when the resource is not a 2D picture.
    targetMaterial.setMainTexture(loaded.is<engine::Texture2D>() ? loaded : engine::Asset<engine::Texture>());
}

bool WorldDisplay::HasEnterLevel(int level) {
    return shared::SelectView::HasEnterLevel(level);
}

}  // namespace game
