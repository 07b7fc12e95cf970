/*
 * Paints one recycled row of the level list from a world entry and handles its tap. Bind comes
 * first, once for a row, because it finds the widgets the other methods write to. The list then
 * sets m_Level, m_index and m_allCount and calls SetData, which ends with ShowPicture.
 * UnloadPicture works from m_Level and undoes the loader's part of the picture. A tap sends the
 * main menu to the level through three events, may open the leaderboard tip once, and reports
 * itself.
 */
#include "screens/catalogue/LevelListItem.h"

#include "config/LanguageManager.h"
#include "config/LocalModelManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "outcome/ProgressManager.h"
#include "persistence/EncodeConfig.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "screens/store/DiamondCrownUtil.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/LoginDataModuleShared.h"
#include "state/LoginViewModuleShared.h"
#include "state/LogoViewShared.h"
#include "state/MoveInfo.h"
#include "state/UnlockDataModuleShared.h"
#include "themes/LumManager.h"
#include "themes/MaterialManager.h"
#include "widgets/ImageTools.h"

namespace game {

namespace {
using Lock = shared::UnlockDataModule::eLockState;
const engine::Color kFullColor = engine::Color32(58, 62, 124, 255);
const engine::Color kCompleteColor = engine::Color32(127, 65, 215, 255);
const engine::Color kPlainColor = engine::Color32(255, 255, 255, 160);

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) ViewTools::SetActive(object, show);
}
void MoveTo(const engine::Ref<engine::GameObject>& object, float x, float y) {
    if (object) object->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
}
std::shared_ptr<LumPathData> Record(
    const std::shared_ptr<ArrayUtils::Array<std::shared_ptr<LumPathData>>>& paths, int index) {
    // A table not there yet, or a level beyond its end, gives null, which UnloadPicture skips.
    if (!paths || index < 0 || index >= paths->Length()) return nullptr;
    return paths->Item(index);
}
// A picture of another shape than its slot fills the slot cropped about its
// middle, never stretched (the worlds' pictures are square, the slot wide).
void FitToSlot(ui::TextureWidget& icon) {
    // The widget is reused, so the crop of its former picture is undone before the early return;
    // with an unknown size the whole picture shows.
    icon.uvRect = {0, 0, 1, 1};
    const auto& texture = icon.mainTexture;
    if (!texture || texture->width() <= 0 || texture->height() <= 0 || icon.width() <= 0 ||
        icon.height() <= 0)
        return;
    const float picture = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
    const float slot = static_cast<float>(icon.width()) / static_cast<float>(icon.height());
    // The picture is narrower than the slot in shape, so height is cut. A 512 by 512 picture in a
    // 400 by 200 slot has ratios 1 and 2: height is 0.5, and the strip from 0.25 to 0.75 shows.
    if (picture < slot) {
        const float height = picture / slot;
        icon.uvRect = {0, (1 - height) / 2, 1, height};
    } else if (picture > slot) {
        // The opposite case cuts the sides: ratio 2 in a square slot keeps the middle half, from
        // 0.25 to 0.75 across.
        const float width = slot / picture;
        icon.uvRect = {(1 - width) / 2, 0, width, 1};
    }
}
// Callers pass level - 1, so level 0 arrives as -1; that and an index past the end give an empty
// asset, which tests false.
engine::Asset<engine::Texture> BuiltIn(const MaterialManager::TextureArray& pictures, int index) {
    return index >= 0 && static_cast<size_t>(index) < pictures.size() ? pictures[index]
                                                                      : engine::Asset<engine::Texture>();
}
}  // namespace

void LevelListItem::Bind() {
    const auto objects = ViewTools::CollectAllGameObjects(gameObject());
    const auto find = [&](std::string_view name) { return ViewTools::GetObjectOf(objects, name); };
    const auto label = [&](std::string_view name) {
        return ViewTools::GetComponentOf<ui::Label>(objects, name);
    };
    mLevel_Icon = ViewTools::GetComponentOf<ui::TextureWidget>(objects, "mLevel_Icon");
    mNewLogo = find("mNewLogo");
    mLock = find("mLock");
    // The array counts from 0 and the object names from 1: mStart[0] is "mStart1", mStart[5] is
    // "mStart6".
    for (size_t k = 0; k < mStart.size(); ++k) mStart[k] = find("mStart" + std::to_string(k + 1));
    mLevelName = label("mLevelName");
    mDiamond = label("mDiamond");
    mProgress = label("mProgress");
    m_indexLabel = label("m_indexLabel");
    mDiamondSprite = find("mDiamondSprite");
    mCrownGroup = find("mCrownGroup");
    mCrownGroupBg = find("mCrownGroupBg");
    mCrown1 = find("mCrown1");
    mCrown2 = find("mCrown2");
    mCrown3 = find("mCrown3");
    m_bgLight = ViewTools::GetComponentOf<ui::Widget>(objects, "m_bgLight");
    m_buttonEffect = find("buttoneffect");

    auto listener = ui::Listener::Get(gameObject());
    // The handlers read the row's state when they run, so a recycled row needs new data but no new
    // hooks.
    listener->onClick = [this] { OnBtnClick(); };
    listener->onPress = [this](bool pressed) { Show(m_buttonEffect, pressed); };
    // A press that becomes a scroll clears the effect at once, without waiting for the release.
    listener->onDragStart = [this] { Show(m_buttonEffect, false); };
}

void LevelListItem::SetData(std::shared_ptr<WorldNode> data) {
    mData = std::move(data);
    // A null entry is stored as well, which makes OnBtnClick ignore taps on this row.
    if (!mData) return;
    const int level = mData->m_levelNumber;
    const int difficulty = static_cast<int>(mData->m_LevelDifficulty);
    // Difficulty 3 shows mStart1 to mStart3 and hides the other three. The hiding matters as much
    // as the showing, since the row may have held a harder level before.
    for (size_t k = 0; k < mStart.size(); ++k) Show(mStart[k], difficulty >= static_cast<int>(k) + 1);

    const Lock lock = shared::UnlockDataModule::GetLockState(level);
    // Three lock states share the one mark; in any other state it is hidden.
    Show(mLock, lock == Lock::LOCK || lock == Lock::VIDEO_BUY || lock == Lock::TOKENS);
    if (mData->m_skinFonts)
        LanguageManager::SetUILabelText(mData->m_skinFonts->m_levelNameLanguageID, mLevelName);
    auto& languages = Singleton<LanguageManager>::GetSingleton();
    Show(mNewLogo, static_cast<int>(languages.GetCurrentLanguage()) != 2 && level == 94);

    // ProgressManager counts levels from 0, DiamondCrownUtil takes the level number itself; hence
    // level - 1 in the one call and level in the other.
    const int gems = ProgressManager::GetGems(level - 1);
    const int diamonds = DiamondCrownUtil::GetDiamondsByWorld(level);
    if (mDiamond) {
        mDiamond->SetText(std::to_string(gems) + "/" + std::to_string(diamonds));
        // Full colour needs equal numbers, so 9/10 is plain and 10/10 is full; a level with no
        // gems, 0/0, is full too.
        mDiamond->color = gems == diamonds ? kFullColor : kPlainColor;
    }
    const int progress = ProgressManager::GetProgress(level - 1);
    if (mProgress) {
        mProgress->SetText(std::to_string(progress) + "%");
        mProgress->color = progress > 99 ? kCompleteColor : kPlainColor;
    }

    const bool crowns = DiamondCrownUtil::ifUseCrownInWorld(level);
    Show(mCrownGroup, crowns);
    Show(mCrownGroupBg, crowns);
    const int best = ProgressManager::GetCrowns(level - 1);
    // The marks add up: a best of 2 lights mCrown1 and mCrown2 and hides mCrown3.
    Show(mCrown1, best >= 1);
    Show(mCrown2, best >= 2);
    Show(mCrown3, best >= 3);
    // With crowns, the progress and the gem mark both sit 15 units lower (-89 against -74, -43
    // against -28). Both cases are written out because the row may come from a level of the other
    // kind.
    if (mProgress) MoveTo(mProgress->gameObject(), 197, crowns ? -89 : -74);
    MoveTo(mDiamondSprite, 148, crowns ? -43 : -28);

    ShowPicture(level);
    // m_index counts from 0, so the first of 12 reads "1/12". Both numbers must be set before
    // SetData is called.
    if (m_indexLabel) m_indexLabel->SetText(std::to_string(m_index + 1) + "/" + std::to_string(m_allCount));
}

void LevelListItem::ShowPicture(int level) {
    if (!mLevel_Icon) return;
    const auto& manager = MaterialManager::m_materialManager;
    const bool present = shared::LoginDataModule::GetIsPerfectForLevelNumber(level);
    const bool builtIn = manager && BuiltIn(manager->WorldShowTextures, level - 1);
    // Levels 94 and 95 share one resource picture when the level is present but the material
    // manager holds no picture for it. If that resource fails to load, the row's own texture is
    // shown.
    if (present && !builtIn && (level == 94 || level == 95)) {
        Debuger::LogError("强制使用94图片" + std::to_string(level));
        auto forced = ResourcesManager::Load<engine::Texture>(kWorld94Texture);
        mLevel_Icon->mainTexture = forced ? forced : m_texture;
        FitToSlot(*mLevel_Icon);
        return;
    }
    mLevel_Icon->mainTexture = ImageTools::GetLevelPicture(level, m_texture);
    // The crop depends on the new picture's size, so it is worked out after the texture is set,
    // here as in the branch above.
    FitToSlot(*mLevel_Icon);
}

void LevelListItem::UnloadPicture() const {
    // An idle row has level -1 and nothing to drop. Callers must unload before they give the row
    // another level, or the wrong entries would go.
    if (m_Level < 1) return;
    const auto& manager = MaterialManager::m_materialManager;
    // A picture held by the material manager did not come through the loader, so it has no entries
    // to drop.
    if (manager && BuiltIn(manager->WorldShowTextures, m_Level - 1)) return;
    std::vector<std::string> savePaths;
    // Level n has its record at n - 1 in both tables, the shown pictures and the thumbnails; a
    // missing record is passed over and the other is still unloaded.
    for (const auto& paths :
         {MaterialManager::m_worldShowLumPaths, MaterialManager::m_worldThumbnailLumPaths})
        if (auto record = Record(paths, m_Level - 1)) savePaths.push_back(record->m_savePath);
    if (!savePaths.empty()) LumManager::Unload(savePaths);
}

void LevelListItem::OnBtnClick() {
    if (!mData) return;
    const int level = mData->m_levelNumber;
    shared::LoginViewModule::m_openJumpToTabName = shared::LogoView::TabNames::Default;
    auto& bus = Singleton<EventSystem>::GetSingleton();
    bus.DispatchEvent(EventObject(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE,
                                  shared::LoginViewModule::SelectType::ListIn));
    // The menu strip goes by its own index, so the level number is translated before it is sent.
    bus.DispatchEvent(
        EventObject(LocalMessageType::CC_REFRESH_LOGINKEY,
                    MoveInfo(shared::LoginViewModule::getIndexByLevelNumber(level), false, 0.3f)));
    // LevelListViewModule keeps this number and opens at the level next time.
    bus.DispatchEvent(EventObject(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, level));

    auto& tables = Singleton<LocalModelManager>::GetSingleton();
    const auto& levels = tables.GetLevels_levelTableModelInstance().GetAllElements();
    const auto row = std::ranges::find_if(levels, [&](const auto& r) { return r.id == level; });
    const auto& attributes = tables.GetLevels_LevelAttributeModelInstance().GetAllElements();
    const auto first = std::ranges::find_if(attributes, [](const auto& r) { return r.id == 1; });
    // The tip needs all four: a single leaderboard on the tapped level, the tip not shown before,
    // an attribute row with id 1, and full progress on the level that row names.
    if (row != levels.end() && row->single_leaderboard == 1 &&
        EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SINGLE_LEADERBOARD_SHOW_TIPS, "0") == "0" &&
        first != attributes.end() && ProgressManager::GetProgress(first->level - 1) > 99) {
        Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::DialogAllScreenTipsViewModule);
        // Stored right after opening the tip, so later taps and later runs find "1" and skip it.
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SINGLE_LEADERBOARD_SHOW_TIPS, "1");
    }
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_LEVELLIST, "action=1&level=" + std::to_string(level),
                              true);
}

}  // namespace game
