// Recolouring: one colour set applied to the shared materials, the main
// camera's clear colour, the scene fog and the score text, at once or
// blended from the previous set, and the menu's cross-fade of the backdrop
// and scenery textures between two worlds.

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "engine/media/Camera.h"
#include "engine/media/RenderSettings.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "level/LevelDesigner.h"
#include "numeric/MathUtilsIndexing.h"
#include "state/GameManagerShared.h"
#include "themes/MaterialManager.h"
#include "themes/SharedMaterialWrites.h"

namespace game {

namespace {

// Every value a recolour writes, taken from one set or blended from two.
struct Look {
    // Plain values, not references into a colour set, so Write need not know whether it was handed
    // a finished set or a mix. A new field has to be filled in both LookOf and Blended, and then
    // written to its target.
    engine::Color pickupDiff, pickupSpec, pickupRefl, energyHigh, energyLow, ballDiff, ballSpec, ballSpecAmbi,
        enemySpec, backgroundFog, energy, camera, foregroundFog, score, guiReveal, guiOverlay;
    // The sets store the fog distances as integers. They are held as floats here because that is
    // how they are passed to the render settings.
    float enemySpecAmnt = 0, enemyGloss = 0, guiOverlayAlpha = 0, fogStart = 0, fogEnd = 0;
};

// Supplies the end state of a recolour. It has to cover the same fields as Blended, otherwise a
// value would jump from its default to the real one when the blend finishes.
Look LookOf(const ColorSet& c) {
    Look look;
    look.pickupDiff = c.PickupDiff()->color;
    look.pickupSpec = c.PickupSpec()->color;
    look.pickupRefl = c.PickupRefl()->color;
    look.energyHigh = c.EnergyHigh()->color;
    look.energyLow = c.EnergyLow()->color;
    look.ballDiff = c.BallDiff()->color;
    look.ballSpec = c.BallSpec()->color;
    look.ballSpecAmbi = c.BallSpecAmbi()->color;
    look.enemySpec = c.EnemySpec()->color;
    look.backgroundFog = c.BackgroundFog()->color;
    look.energy = c.Energy()->color;
    look.camera = c.Camera()->color;
    look.foregroundFog = c.ForegroundFog()->color;
    look.score = c.Score()->color;
    look.guiReveal = c.GuiReveal()->color;
    look.guiOverlay = c.GuiOverlay()->color;
    look.enemySpecAmnt = c.EnemySpecAmnt();
    look.enemyGloss = c.EnemyGloss();
    look.guiOverlayAlpha = c.GuiOverlayAlpha();
    look.fogStart = static_cast<float>(c.FogStart());
    look.fogEnd = static_cast<float>(c.FogEnd());
    return look;
}

// Colours and floats blend linearly with the percent clamped to 0..1; the
// fog distances blend on their integers and are truncated toward zero (20
// and 25 at 0.5 give 22).
Look Blended(const ColorSet& a, const ColorSet& b, float t) {
    // Both references are dereferenced unchecked, so the two sets need every entry that is blended
    // below.
    auto color = [t](const ColorSet::ColorRef& from, const ColorSet::ColorRef& to) {
        return SmartColor::GetBlended(from->color, to->color, t);
    };
    // Truncation makes the distance move in whole steps and reach the target only at the end: from
    // 20 to 25, 0.9 gives 24.5 and so 24, and 1 gives 25. That last value equals what LookOf
    // delivers, so there is no jump.
    auto distance = [t](int from, int to) {
        return static_cast<float>(
            engine::SaturateToInt(engine::Mathf::Lerp(static_cast<float>(from), static_cast<float>(to), t)));
    };
    Look look;
    look.pickupDiff = color(a.PickupDiff(), b.PickupDiff());
    look.pickupSpec = color(a.PickupSpec(), b.PickupSpec());
    look.pickupRefl = color(a.PickupRefl(), b.PickupRefl());
    look.energyHigh = color(a.EnergyHigh(), b.EnergyHigh());
    look.energyLow = color(a.EnergyLow(), b.EnergyLow());
    look.ballDiff = color(a.BallDiff(), b.BallDiff());
    look.ballSpec = color(a.BallSpec(), b.BallSpec());
    look.ballSpecAmbi = color(a.BallSpecAmbi(), b.BallSpecAmbi());
    look.enemySpec = color(a.EnemySpec(), b.EnemySpec());
    look.backgroundFog = color(a.BackgroundFog(), b.BackgroundFog());
    look.energy = color(a.Energy(), b.Energy());
    look.camera = color(a.Camera(), b.Camera());
    look.foregroundFog = color(a.ForegroundFog(), b.ForegroundFog());
    look.score = color(a.Score(), b.Score());
    look.guiReveal = color(a.GuiReveal(), b.GuiReveal());
    look.guiOverlay = color(a.GuiOverlay(), b.GuiOverlay());
    // A shine amount going from 0.2 to 0.6 is 0.3 at a quarter of the way. These stay fractional,
    // unlike the fog distances.
    look.enemySpecAmnt = engine::Mathf::Lerp(a.EnemySpecAmnt(), b.EnemySpecAmnt(), t);
    look.enemyGloss = engine::Mathf::Lerp(a.EnemyGloss(), b.EnemyGloss(), t);
    look.guiOverlayAlpha = engine::Mathf::Lerp(a.GuiOverlayAlpha(), b.GuiOverlayAlpha(), t);
    look.fogStart = distance(a.FogStart(), b.FogStart());
    look.fogEnd = distance(a.FogEnd(), b.FogEnd());
    return look;
}

using SharedMaterialWrites::SetColor;
using SharedMaterialWrites::SetFloat;
using SharedMaterialWrites::SetShader;
using SharedMaterialWrites::SetTexture;

// Shared by Write and MenuEndRecolor. Either camera may be absent and is then skipped, while the
// fog is global and is set regardless. If both names lead to the same camera, it just receives the
// same colour twice.
void SetCameraAndFog(const Look& look) {
    if (auto camera = engine::Camera::main()) camera->backgroundColor = look.camera;
    // The run draws through the game scene's own camera, which stands in
    // for the main camera while a world is played.
    if (const auto manager = shared::GameManager::thisScript; manager && manager->m_mainCamera)
        manager->m_mainCamera->backgroundColor = look.camera;
    // The scene fog takes the foreground fog colour. The background fog colour goes to the Ball
    // and Midground materials through colorNameF instead.
    engine::RenderSettings::fogColor = look.foregroundFog;
    engine::RenderSettings::fogStart = look.fogStart;
    engine::RenderSettings::fogEnd = look.fogEnd;
}

// The score text exists only while something has set MaterialManager::score, hence the check. The
// materials are written either way, so the HUD has the right colour even without the text.
void SetScoreAndMenu(const Look& look) {
    if (MaterialManager::score) MaterialManager::score->color = look.score;
    SetColor(MaterialName::InGameHud, MaterialManager::colorName, look.score);
    SetColor(MaterialName::NextWorldReveal, MaterialManager::colorName, look.guiReveal);
    SetColor(MaterialName::MenuOverlay, MaterialManager::colorName, look.guiOverlay);
    SetFloat(MaterialName::MenuOverlay, MaterialManager::alphaName, look.guiOverlayAlpha);
}

// The targets in the order a recolour writes them. Without lit shaders no
// Pickup, Enemy or Midground property is written.
void Write(const Look& look) {
    using M = MaterialManager;
    // Used by two branches below: without lit shaders it always runs, with them only when the ball
    // is a geo ball.
    auto writeBall = [&] {
        SetColor(MaterialName::Ball, M::colorNameD, look.ballDiff);
        SetColor(MaterialName::Ball, M::colorNameS, look.ballSpec);
        SetColor(MaterialName::Ball, M::colorNameSa, look.ballSpecAmbi);
    };
    // Becomes currentBallColor at the end. It is the ball's diffuse colour unless lit shaders run
    // without the geo ball, in which case it turns white and the ball's three colour properties
    // keep their earlier values.
    engine::Color ballColor = look.ballDiff;
    if (M::usingLitShaders) {
        // Full shaders take three pickup colours and the two energy ends of BallInner. The simpler
        // lit ones have a single pickup colour.
        if (M::usingFullShaders) {
            SetColor(MaterialName::Pickup, M::colorNameD, look.pickupDiff);
            SetColor(MaterialName::Pickup, M::colorNameS, look.pickupSpec);
            SetColor(MaterialName::Pickup, M::colorNameR, look.pickupRefl);
            SetColor(MaterialName::BallInner, M::colorNameE, look.energyHigh);
            SetColor(MaterialName::BallInner, M::colorNameEAlt, look.energyLow);
        } else {
            // The specular colour serves as the pickup's only colour here. Look has no shine
            // values for pickups, so the enemy's amount and gloss are used, and changing those in
            // a set changes pickups as well.
            SetColor(MaterialName::Pickup, M::colorName, look.pickupSpec);
            SetFloat(MaterialName::Pickup, M::specName, look.enemySpecAmnt);
            SetFloat(MaterialName::Pickup, M::glossName, look.enemyGloss);
        }
        if (M::usingGeoBall)
            writeBall();
        else
            ballColor = engine::Color(1, 1, 1, 1);
        // Written the same way for full and simple lit shaders.
        SetColor(MaterialName::Enemy, M::colorName, look.enemySpec);
        SetFloat(MaterialName::Enemy, M::specName, look.enemySpecAmnt);
        SetFloat(MaterialName::Enemy, M::glossName, look.enemyGloss);
        SetColor(MaterialName::Midground, M::colorNameF, look.backgroundFog);
    } else {
        writeBall();
    }
    // From here on the writes happen for every shader level. The ball's fog colour is therefore
    // updated even when writeBall was skipped.
    SetColor(MaterialName::BallInner, M::colorName, look.energy);
    SetColor(MaterialName::Ball, M::colorNameF, look.backgroundFog);
    SetCameraAndFog(look);
    SetScoreAndMenu(look);
    // Set on each partial step too, so during a blend it holds the mixed colour and not the
    // target's.
    M::currentBallColor = ballColor;
}

}  // namespace

// Only records the two ends of the blend; no material changes until Recolor is called. With no
// blend running, lastColorNum already equals the shown set, because both ending methods leave it
// so. Going from 3 to 7 gives last 3 and current 7; a further start to 9 before the end gives last
// 7 and current 9.
int MaterialManager::StartRecolorTo(int newColorNum) {
    if (QvLog::LOG_PICKUP_COLOR) Debuger::Log("开始修改配色 index" + std::to_string(newColorNum));
    // A blend started during another starts from that one's target, not
    // from the colours on screen.
    if (transitioning) lastColorNum = currentColorNum;
    // Has to follow the copy into lastColorNum, or an interrupted blend would start and end on the
    // same new set.
    currentColorNum = newColorNum;
    transitioning = true;
    return currentColorNum;
}

// The menu passes two world indices. The source is the starting theme of
// world currentkey: taken as it comes, a world index would pick an
// unrelated colour set as the blend's start.
int MaterialManager::StartSmartRecolor(int currentkey, int key) {
    // Must be set before StartRecolorTo, which keeps it when no blend is running. During a running
    // blend that call replaces it with the interrupted blend's target.
    lastColorNum = LevelDesigner::GetStartingThemeIndexFor(currentkey);
    StartRecolorTo(LevelDesigner::GetStartingThemeIndexFor(key));
    // The returned number is the theme chosen for world key, not the world index itself.
    return currentColorNum;
}

// Steps one world forward or back and recolours to that world's starting theme. The counter is
// built on the first call from currentColorNum and kept afterwards, so later calls go on from
// where it stopped, whatever other recolours did in between. It is stepped before it is read, so
// the first call already moves.
int MaterialManager::StartSmartRecolor(bool toNext) {
    if (!worldNext) worldNext.emplace(ColorSetCount, currentColorNum);
    if (toNext)
        worldNext->Append();
    else
        worldNext->Descend();
    const int world = worldNext->Value();
    const int theme = LevelDesigner::GetStartingThemeIndexFor(world);
    Debuger::Log("Ne wWorld: " + std::to_string(world) + ", New Color: " + std::to_string(theme));
    StartRecolorTo(theme);
    return currentColorNum;
}

// Called with rising percentages after one of the start methods. Below 1 it writes only a mix; at
// 1 or above it finishes, which also switches the textures and clears transitioning. A late call
// with 0.4 after the end does no harm to the colours, since both ends are then the same set.
void MaterialManager::Recolor(float transitionPercent) {
    if (transitionPercent >= 1)
        EndRecolor(false);
    else
        EnactPartialRecolor(transitionPercent);
}

void MaterialManager::Recolor(float transitionPercent, bool /*inversePercent*/) {
    Recolor(1 - transitionPercent);
}

// Leaves the textures, both colour numbers and transitioning alone, so it can be repeated for
// every step of a blend.
void MaterialManager::EnactPartialRecolor(float transitionPercent) {
    Write(Blended(ColorSetAt(lastColorNum), ColorSetAt(currentColorNum), transitionPercent));
}

// Moves lastColorNum to the target so that the next blend starts from the set now shown. bStart
// matters only for how the textures are fetched in EnactRecolor.
void MaterialManager::EndRecolor(bool bStart) {
    lastColorNum = currentColorNum;
    const ColorSet& colors = ColorSetAt(currentColorNum);
    if (QvLog::LOG_PICKUP_COLOR) {
        engine::Log::Error("选择钻石颜色 index " + std::to_string(currentColorNum) + "/" +
                           std::to_string(colorSets().size()) + " : " + engine::text::FormatBool(bStart));
        // Channels run from 0 to 1 and are logged on the 0 to 255 scale, so 0.5 appears as 127.5.
        const engine::Color diamond = colors.PickupDiff()->color;
        engine::Log::Error("颜色 " + colors.PickupDiff()->ToString() + " : " +
                           engine::text::FormatFloat(diamond.r * 255.0f) + "," +
                           engine::text::FormatFloat(diamond.g * 255.0f) + "," +
                           engine::text::FormatFloat(diamond.b * 255.0f));
    }
    EnactRecolor(colors, bStart);
    transitioning = false;
}

// The colours come from the argument but the texture index from currentColorNum, so the caller
// must pass the set that number names, as EndRecolor does.
void MaterialManager::EnactRecolor(const ColorSet& colors, bool bStart) {
    // Missing textures count as a length of 0 instead of being dereferenced. The colour number
    // goes through MathUtils::Indexed because there need not be as many texture sets as colour
    // sets.
    const int textureSets = WorldTextures ? WorldTextures->Length() : 0;
    const int textureIndex = MathUtils::Indexed(currentColorNum, textureSets);
    // LoadLevelTextures is used only for a start in the bWorkInSpecTexture mode. Every other
    // ending, including the one reached through Recolor, goes to ApplyTexture.
    if (bWorkInSpecTexture && bStart)
        LoadLevelTextures(textureIndex);
    else
        ApplyTexture(textureIndex);
    if (QvLog::LOG_PICKUP_COLOR)
        engine::Log::Error("EnactRecolor usingLitShaders " + engine::text::FormatBool(usingLitShaders) +
                           " usingFullShaders " + engine::text::FormatBool(usingFullShaders));
    Write(LookOf(colors));
    if (QvLog::LOG_PICKUP_COLOR) Debuger::Log("endColor over");
}

// Ends a recolour for the menu without going through Write: textures, ball, pickup and enemy
// materials and currentBallColor keep what the last step left in them. The Midground fog is
// written here whether or not lit shaders are in use.
void MaterialManager::MenuEndRecolor() {
    lastColorNum = currentColorNum;
    const Look look = LookOf(ColorSetAt(currentColorNum));
    SetCameraAndFog(look);
    SetScoreAndMenu(look);
    SetColor(MaterialName::Midground, colorNameF, look.backgroundFog);
    transitioning = false;
}

// ---- the menu's texture cross-fade ----

void MaterialManager::StartSmartLerping(int firstWorldIndex, int secondWorldIndex, bool /*IsReversed*/) {
    // The arguments are world indices and are turned into themes first; everything below works on
    // themes. The reversed flag is not read, so the caller gives the direction by the order of the
    // two worlds.
    int first = LevelDesigner::GetStartingThemeIndexFor(firstWorldIndex);
    int second = LevelDesigner::GetStartingThemeIndexFor(secondWorldIndex);
    Debuger::Log("secondWorldIndex = " + std::to_string(secondWorldIndex) + "firstTextureIndex = " +
                 std::to_string(first) + "secondTextureIndex = " + std::to_string(second));
    // Neighbouring worlds whose starting looks would fade into themselves
    // show a sibling theme instead; keyed on the world swiped to.
    auto replace = [&](int from, int to) {
        // Tests both ends separately, so whichever of them has the theme is changed, and both are
        // if both have it.
        if (first == from) first = to;
        if (second == from) second = to;
    };
    if (secondWorldIndex == 33) {
        replace(51, 52);
    } else {
        // Only the target is exchanged here. The pairs below run in opposite directions: swiping
        // to world 81 turns theme 103 into 102, swiping to world 80 turns 102 into 103.
        if (secondWorldIndex == 61 && second == 82) second = 83;
        if (secondWorldIndex == 81) replace(103, 102);
        if (secondWorldIndex == 80) replace(102, 103);
    }
    // In this mode the two themes are loaded into slots 0 and 1 of the texture sets. texSwitch and
    // curText then record that slot 1 holds the target theme.
    if (bWorkInSpecTexture) {
        LoadAndApplyTexture(first, 0, true);
        LoadAndApplyTexture(second, 1, true);
        texSwitch = 1;
        curText = second;
    }
    SetShader(MaterialName::Background, backgroundShader.Alternate());
    SetShader(MaterialName::Midground, midgroundShader.Alternate());
    // The amount stays on a material between fades, so it is reset to keep a new fade from opening
    // at the old one's final value.
    UpdateLerping(0);

    // For themes 12 and 13 this gives slots 0 and 1 when the textures were loaded just above, and
    // 12 and 13 themselves otherwise.
    const int from = bWorkInSpecTexture ? 0 : first;
    const int to = bWorkInSpecTexture ? 1 : second;
    // The alternate shaders are already on at this point, so EndLerping is needed afterwards even
    // when there were no textures to set.
    if (!WorldTextures) return;
    const TextureSet fromSet = WorldTextures->Item(from);
    const TextureSet toSet = WorldTextures->Item(to);
    // The main texture is the world being left and the alternate one the world being entered, on
    // both materials.
    SetTexture(MaterialName::Background, mainTextureName, fromSet[MaterialName::Background]);
    SetTexture(MaterialName::Background, altTextureName, toSet[MaterialName::Background]);
    SetTexture(MaterialName::Midground, mainTextureName, fromSet[MaterialName::Midground]);
    SetTexture(MaterialName::Midground, altTextureName, toSet[MaterialName::Midground]);
}

// Both materials get the same amount so that backdrop and scenery fade together. The value is
// passed on unclamped.
void MaterialManager::UpdateLerping(float lerpPercent) {
    SetFloat(MaterialName::Background, ammountName, lerpPercent);
    SetFloat(MaterialName::Midground, ammountName, lerpPercent);
}

// Always puts the normal shaders back. Without an index the main textures stay those of the world
// the fade began with, so a swipe that was completed has to pass the index of the set it ended on.
void MaterialManager::EndLerping(std::optional<int> endingTextureIndex) {
    SetShader(MaterialName::Background, backgroundShader.Normal());
    SetShader(MaterialName::Midground, midgroundShader.Normal());
    if (!endingTextureIndex || !WorldTextures) return;
    // The index is used directly on WorldTextures, with none of the theme lookup or sibling
    // replacement of StartSmartLerping, so it must already be a position in that list.
    const TextureSet set = WorldTextures->Item(*endingTextureIndex);
    SetTexture(MaterialName::Background, mainTextureName, set[MaterialName::Background]);
    SetTexture(MaterialName::Midground, mainTextureName, set[MaterialName::Midground]);
}

}  // namespace game
