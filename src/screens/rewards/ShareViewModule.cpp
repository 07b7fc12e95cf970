/*
 * Fills a result card for the current world, captures the screen as a PNG and passes its path to
 * the native "SharePicture" call. Opening the view starts everything: Share sets the widgets and
 * queues the capture, which waits for the end of the frame and then queues the closing. A second,
 * slower closing is queued at opening as a backup. The capture routine also serves other pictures
 * under other file names, and then it neither shares nor closes. OnClose ends the pending routines
 * before it drops the widgets.
 */
#include "screens/rewards/ShareViewModule.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <utility>

#include "config/LanguageManager.h"
#include "downloads/ExtendedView.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/media/Texture.h"
#include "framework/CoroutineManager.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "outcome/ProgressManager.h"
#include "repository/FileManager.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewPool.h"
#include "screens/rewards/RewardScreen.h"
#include "screens/store/DiamondCrownUtil.h"
#include "screens/store/StoreScreen.h"
#include "services/bridge/NativeUtils.h"
#include "state/GameHudShared.h"
#include "state/GameManagerShared.h"
#include "state/WorldNode.h"
#include "themes/LumManager.h"
#include "themes/MaterialManager.h"

namespace game {

namespace {
constexpr int kTitledWorlds = 11;  // worlds below show their title picture
constexpr float kCrownedPictureScale = 0.85f;
constexpr const char* kDefaultWorldTexture = "Base/Texture/default_world";

// Worlds count from 1 and the list from 0, so world 1 reads item 0. A null list, a world outside
// it, an empty record or a picture not in the cache gives an empty asset, which sends WorldPicture
// on to its next source.
engine::Asset<engine::Texture> Cached(
    const std::shared_ptr<ArrayUtils::Array<std::shared_ptr<LumPathData>>>& paths, int world) {
    if (!paths || world < 1 || world > paths->Length()) return {};
    const auto& record = paths->Item(world - 1);
    return record && LumManager::Exists(record) ? LumManager::Load(record) : engine::Asset<engine::Texture>();
}

// The world's picture: the loaded one, else the native cache's full picture,
// else its thumbnail, else the built-in default.
engine::Asset<engine::Texture> WorldPicture(int world) {
    // World 0 wraps to a huge index here, but the range tests below reject it before the list is
    // read.
    const size_t index = static_cast<size_t>(world - 1);
    if (const auto& manager = MaterialManager::m_materialManager) {
        const auto& pictures = manager->WorldShowTextures;
        if (world >= 1 && index < pictures.size() && pictures[index]) return pictures[index];
    }
    if (auto picture = Cached(MaterialManager::m_worldShowLumPaths, world)) return picture;
    if (auto picture = Cached(MaterialManager::m_worldThumbnailLumPaths, world)) return picture;
    return ResourcesManager::Load<engine::Texture>(kDefaultWorldTexture);
}
}  // namespace

// The folder must stay the same as the one OnScreenCapture creates before writing.
std::string ShareViewModule::SharePath(std::string_view fileName) {
    return engine::Application::persistentDataPath() + "/Share/" + std::string(fileName);
}

// The root is kept because OnClose needs it for the release. The widgets are found by their names
// in the prefab, so renaming one there leaves its reference here unfilled.
engine::Ref<engine::GameObject> ShareViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), kTemplate);
    m_gameobject = built.root;
    const auto& objects = built.objects;
    CrownContainer = StoreScreen::Object(objects, "CrownContainer");
    CrownFront1 = StoreScreen::Find<ui::Sprite>(objects, "CrownFront1");
    CrownFront2 = StoreScreen::Find<ui::Sprite>(objects, "CrownFront2");
    CrownFront3 = StoreScreen::Find<ui::Sprite>(objects, "CrownFront3");
    diamondSprite = StoreScreen::Find<ui::Sprite>(objects, "diamondSprite");
    xuanguan = StoreScreen::Find<ui::TextureWidget>(objects, "xuanguan");
    yuanjing = StoreScreen::Find<ui::TextureWidget>(objects, "yuanjing");
    name = StoreScreen::Find<ui::Label>(objects, "name");
    levelname = StoreScreen::Find<ui::Sprite>(objects, "levelname");
    currentdiamond = StoreScreen::Find<ui::Label>(objects, "currentdiamond");
    currentdiamondmax = StoreScreen::Find<ui::Label>(objects, "currentdiamondmax");
    currentscore = StoreScreen::Find<ui::Label>(objects, "currentscore");
    return m_gameobject;
}

void ShareViewModule::OnOpen() {
    Share();
    // This is the backup: if the capture never reaches its own closing, the view still goes away
    // after kSafetyCloseSeconds.
    CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_SHARE_CLOSE, close(true));
}

void ShareViewModule::Share() {
    const int world = shared::GameManager::WorldNum();
    // ProgressManager is asked by the index from 0, the other helpers by the world number from 1:
    // world 12 is index 11.
    const int index = world - 1;
    std::shared_ptr<WorldNode> node;
    if (auto pool = Views().GetViewPool())
        node = ExtendedView::GetWorldNodeByLevelNumber(pool->m_worlds, world);
    bool crowns = false;
    // World 10 still uses the sprite "WorldTitle10", while world 11 is the first with a text label
    // and possible crowns.
    if (world < kTitledWorlds) {
        RewardScreen::Show(name, false);
        RewardScreen::Show(levelname, true);
        if (levelname) {
            levelname->spriteName = "WorldTitle" + std::to_string(world);
            // Must follow the sprite name, as the size is taken from the sprite selected at that
            // moment.
            levelname->MakePixelPerfect();
        }
        RewardScreen::Show(CrownContainer, false);
    } else {
        crowns = DiamondCrownUtil::ifUseCrownInWorld(world);
        RewardScreen::Show(name, true);
        RewardScreen::Show(levelname, false);
        // Without a world node the label keeps the text, size and colours it already has.
        if (name && node) {
            if (node->m_skinFonts) {
                name->SetText(Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(
                    node->m_skinFonts->m_levelNameLanguageID, "", "ShareViewModule"));
                name->SetFontSize(node->m_skinFonts->m_levelNameFontSize);
            }
            if (node->m_skinColors) {
                name->color = node->m_skinColors->m_levelName;
                name->effectColor = node->m_skinColors->m_levelNameEffect;
            }
        }
        RewardScreen::Show(CrownContainer, crowns);
    }
    if (crowns) {
        if (xuanguan)
            xuanguan->transform()->SetLocalScale(
                engine::Vector3(kCrownedPictureScale, kCrownedPictureScale, 1));
        // The fronts fill up in order: with 2 crowns the first and second show and the third is
        // hidden.
        const int last = ProgressManager::GetLastCrowns(index);
        RewardScreen::Show(CrownFront1, last > 0);
        RewardScreen::Show(CrownFront2, last > 1);
        RewardScreen::Show(CrownFront3, last > 2);
    } else if (xuanguan) {
        // Sets full size explicitly, so a scale left by a crowned world can't carry over.
        xuanguan->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    const int gems = ProgressManager::GetLastGems(index);
    if (currentscore) currentscore->SetText(std::to_string(ProgressManager::GetLastProgress(index)) + "%");
    // A single digit gets a leading space, so 7 becomes " 7" and takes two characters like 10.
    if (currentdiamond) currentdiamond->SetText((gems < 10 ? " " : "") + std::to_string(gems));
    if (currentdiamondmax)
        currentdiamondmax->SetText("/" + std::to_string(DiamondCrownUtil::GetDiamondsByWorld(world)));
    const engine::Color midAlt = MaterialManager::GetStartingGuiMidAltColor(world);
    if (currentdiamond) currentdiamond->color = midAlt;
    if (currentdiamondmax) currentdiamondmax->color = midAlt;
    if (diamondSprite) diamondSprite->color = midAlt;
    if (currentscore) currentscore->color = MaterialManager::GetStartingGuiLightAltColor(world);
    if (xuanguan) xuanguan->mainTexture = WorldPicture(world);
    if (yuanjing)
        if (auto background = MaterialManager::GetTextureByLevelNumber(world, MaterialName::Background))
            yuanjing->mainTexture = background;
    // Queued after all widgets are set; the routine waits for the end of the frame, so the picture
    // shows the values given above.
    CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_SCREEN_CAPTURE,
                                      OnScreenCapture(std::string(ResultSharePicName), nullptr));
}

// With any name but ResultSharePicName this only writes the file and calls finish. It runs under
// the same coroutine type as the result capture, so OnClose ends it too.
void ShareViewModule::ShareScreenCapture(const std::string& fileName, std::function<void()> finish) {
    CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_SCREEN_CAPTURE,
                                      OnScreenCapture(fileName, std::move(finish)));
}

// Both parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
engine::Routine ShareViewModule::OnScreenCapture(std::string fileName, std::function<void()> finish) {
    // The pixels can only be read once the frame has been drawn completely.
    co_await engine::EndOfFrame{};
    const std::string path = SharePath(fileName);
    bool written = false;
    try {
        FileManager::CreateDirectory(engine::Application::persistentDataPath() + "/Share/");
        std::error_code ignored;
        // Removing the old picture first means a capture that fails later leaves no outdated one
        // under this name. A failed existence check counts as no file, since the error code
        // overload doesn't throw.
        if (std::filesystem::exists(path, ignored)) FileManager::DeleteFile(path);
        const int width = engine::Screen::width(), height = engine::Screen::height();
        engine::Texture2D texture(width, height, engine::TextureFormat::RGB24, false);
        if (!texture.ReadPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0,
                                0))
            throw std::runtime_error("the screen could not be read");
        texture.Apply();
        FileManager::WriteAllBytes(path, texture.EncodeToPNG());
        // Set last, so any exception above leaves it false and nothing is shared.
        written = true;
    } catch (const std::exception& error) {
        Debuger::LogError(std::string("ScreenCaptrueError:") + error.what());
    }
    if (fileName == ResultSharePicName) {
        if (written)
            NativeUtils::Call("SharePicture",
                              {std::string(shared::GameHud::worldJustCompleted ? "2" : "1"), path});
        // Closes after a failed capture as well, so the card doesn't stay up until the backup
        // timer.
        CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_SHARE_CLOSE, close(false));
    }
    // Runs whether or not the file was written, and finish isn't told which; a caller that needs
    // the picture has to check for it.
    if (finish) finish();
}

engine::Routine ShareViewModule::close(bool isWait5s) {
    if (isWait5s)
        co_await engine::Seconds{kSafetyCloseSeconds};
    else
        co_await engine::EndOfFrame{};
    // Keep this as the last step, because OnClose destroys the coroutine type this routine runs
    // under.
    Views().CloseView(GetName());
}

void ShareViewModule::OnClose() {
    // A backup timer left running would close the view by name even if it had been opened again in
    // the meantime.
    CoroutineManager::DestroyCoroutine(
        {CoroutineManagerType::WAIT_FOR_SCREEN_CAPTURE, CoroutineManagerType::WAIT_FOR_SHARE_CLOSE});
    CrownContainer = {};
    CrownFront1 = CrownFront2 = CrownFront3 = diamondSprite = levelname = {};
    xuanguan = yuanjing = {};
    name = currentdiamond = currentdiamondmax = currentscore = {};
    // The release takes the full prefab path, whereas OnCreate passes the bare template name.
    RewardScreen::Release(m_gameobject, std::string("Prefab/UI/") + kTemplate, true);
}

}  // namespace game
