/*
 * Shows the groups as a stack of headers in which one group at a time is open, its levels drawn by
 * a small pool of recycled rows. OnCreate finds the widgets and data; OnOpen lays out positions,
 * fills the pool, opens the default level and starts the late update, which keeps rows around the
 * one nearest the panel's centre. currStar is the open group, 0 for none. Rows move between
 * m_openItem, in use, and m_closeItem, parked out of sight. OnClose parks them all and stops the
 * update, but the rows and headers are kept for the next opening.
 */
#include "screens/catalogue/LevelListViewModule.h"

#include <algorithm>
#include <limits>

#include "config/LanguageManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Root.h"
#include "framework/Debuger.h"
#include "framework/QvDelayTools.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "framework/WikloMatchTool.h"
#include "persistence/EncodeConfig.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/catalogue/LevelListDataModule.h"
#include "screens/catalogue/LevelListItem.h"
#include "screens/catalogue/LevelListTitileItem.h"
#include "screens/catalogue/LevelSetDataModule.h"
#include "state/SelectViewShared.h"
#include "themes/MaterialManager.h"

namespace game {

namespace {
using engine::Vector3;

void LevelListShow(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) ViewTools::SetActive(object, show);
}
// The description's percentage for a selected group.
float DescriptionValue(int selection) {
    switch (selection) {
        case 1:
            return 60;
        case 2:
            return 30;
        case 3:
            return 20;
        case 4:
            return 5;
        case 5:
            return 1;
        default:
            return 0.1f;
    }
}
std::string NumberText(float value) {
    // to_string writes six decimals, so 60 becomes "60.000000", then "60." and "60", and 0.1
    // becomes "0.1". The zeros before the point are kept because the trimming stops at the point.
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}
}  // namespace

std::string LevelListViewModule::GetName() {
    return ViewsName::LevelListViewModule;
}

void LevelListViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LEVELLISTITEM, this);
}

void LevelListViewModule::HandleEvent(const EventObject& event) {
    switch (static_cast<LocalMessageType>(event.m_eventId)) {
        case LocalMessageType::CC_REFRESH_LANGUAGE:
            OnLanguageChange();
            break;
        case LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER:
            // Kept until the next opening, where OnOpenShowDefaultItem uses it up. A payload of
            // another type is ignored.
            if (const int* level = event.GetPayload<int>()) m_loginLevelNumber = *level;
            break;
        case LocalMessageType::CC_REFRESH_LEVELLISTITEM:
            // Sent by a header's OnClick, so header taps and the star buttons above the list both
            // arrive here.
            if (const int* group = event.GetPayload<int>()) ToggleGroup(*group);
            break;
        default:
            break;
    }
}

engine::Ref<engine::GameObject> LevelListViewModule::OnCreate() {
    auto pool = Views().GetViewPool();
    // The root is kept in the view pool, so a later creation takes it from there instead of
    // building a second one.
    if (pool && pool->m_LevelListViewModule) {
        m_root = pool->m_LevelListViewModule;
    } else if (auto source = ResourcesManager::Load<engine::Template>(kRootTemplate)) {
        auto uiRoot = Views().GetUIRoot();
        m_root = engine::Instantiate(source, uiRoot ? uiRoot->transform() : engine::Ref<engine::Transform>());
        if (pool) pool->m_LevelListViewModule = m_root;
    }
    if (!m_root) {
        Debuger::LogError("LevelListViewModule: no level-list root in the view pool and no template");
        return {};
    }
    m_root->name = GetName();
    const auto objects = ViewTools::CollectAllGameObjects(m_root);
    m_scrollView = ViewTools::GetComponentOf<ui::ScrollView>(objects, "Scroll View");
    m_group = ViewTools::GetObjectOf(objects, "LevelListGroup");
    m_decLabel = ViewTools::GetComponentOf<ui::Label>(objects, "DecLabel");
    m_mbg = ViewTools::GetObjectOf(objects, "mbg");
    // The late update is borrowed from a component on the scroll view's object; OnOpen hooks it
    // and OnClose lets go.
    if (m_scrollView) m_forwarder = UpdateDelegate::Get(m_scrollView->gameObject());
    mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<LevelListDataModule>(
        "LevelListDataModule");
    if (mData) {
        // Rebuilt here so the world entries fit the current language. The pointer taken next is to
        // the module's own map, which later rebuilds refill in place.
        mData->CreateDifficulty();
        DifficultyLevel = &mData->getDifficultyLevel();
    }
    for (int k = 1; k <= m_starNumber; ++k) {
        const auto star = objects.find("start" + std::to_string(k));
        // Each star has two objects, "start3" for the button and "Astart3" for its highlight; a
        // missing one leaves an empty slot that later code skips.
        const auto highlight = objects.find("Astart" + std::to_string(k));
        m_star_arr[k - 1] = star == objects.end() ? engine::Ref<engine::GameObject>() : star->second;
        m_starA_arr[k - 1] =
            highlight == objects.end() ? engine::Ref<engine::GameObject>() : highlight->second;
        if (m_star_arr[k - 1]) m_star_arr[k - 1]->AddComponent<LevelListTopStart>()->Init(m_star_arr[k - 1]);
    }
    // Tells the next OnOpen to fit the scroll view to the screen, which it does once for a created
    // view.
    m_isMatch = true;
    return m_root;
}

float LevelListViewModule::PanelHeight() const {
    auto panel = m_scrollView ? m_scrollView->panel() : engine::Ref<ui::Panel>();
    return panel ? panel->baseClipRegion.w : 0.0f;
}

void LevelListViewModule::ComputePositions() {
    const float h = PanelHeight();
    // The stack with every group closed, worked out once. In a panel 1000 high the first header is
    // at 500 - 110 = 390, and each next one lies one header height lower.
    if (m_positions_star.empty() && DifficultyLevel)
        for (int i = 1; i <= static_cast<int>(DifficultyLevel->size()); ++i)
            m_positions_star.push_back(Vector3(0, h * 0.5f - 110 - m_TitlieCellHeight * (i - 1), 0));
    if (!DifficultyLevel) return;
    // Positions go by a group's place in the map, while the rows are stored under its id.
    int i = 0;
    for (const auto& [group, levels] : *DifficultyLevel) {
        if (i >= static_cast<int>(m_positions_star.size())) break;
        const float base = m_positions_star[i++].y;
        // Groups already laid out are passed over, or each opening would append their rows again.
        if (m_positionsdic.contains(group)) continue;
        auto& rows = m_positionsdic[group];
        // Row k lies k row heights below a point 110 above its header, so the first row is at base
        // + 110 - m_cellHeight.
        for (int k = 1; k <= static_cast<int>(levels.size()); ++k)
            rows.push_back(Vector3(0, base + 110 - m_cellHeight * k, 0));
    }
}

void LevelListViewModule::OnOpen() {
    for (const auto& star : m_star_arr)
        if (star) {
            auto button = star;
            ViewTools::subscribeButtonEvent(star, [this, button] { OnClicTopBtn(button); });
        }
    if (m_isMatch && m_scrollView) {
        auto root = ui::Root::Find();
        const int half = root ? root->activeHeight() / 2 : ui::Root::kDesignHeight / 2;
        const float mbgY = m_mbg ? m_mbg->transform()->localPosition().y : 0;
        // Arranging moves the scroll view, so its default position and clip offset are read
        // afterwards; MoveToStar and MoveToItemByStar reckon from these two values.
        WikloMatchTool::SetArrangement(m_scrollView, 0, 0, static_cast<int>(half - mbgY + 95), 130);
        m_defaultScrollViewPositon = m_scrollView->transform()->localPosition();
        if (auto panel = m_scrollView->panel()) m_defaultScrollViewOffset = panel->clipOffset;
        m_isMatch = false;
    }
    // Must come before SetItemPool, which places new headers at these positions.
    ComputePositions();
    SetItemPool();
    // Starts from a fully closed stack, since the last opening may have left headers shifted and
    // arrows turned. The 0 given to ResetArrow matches no header, so all are reset.
    currStar = 0;
    SetCurrSelection(1);
    ResetItemsPosition();
    ResetArrow(0);
    OnOpenShowDefaultItem();
    OnLanguageChange();
    // Run once by hand, so the rows around the opening position are in place without waiting for
    // the first late update.
    OnLateUpdate();
    if (m_forwarder) m_forwarder->m_onLateUpdate = [this] { OnLateUpdate(); };
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_Show_Level_List, "1");
}

void LevelListViewModule::OnClose() {
    // Drops the loaded pictures and parks the rows, while the pool itself stays for the next
    // opening.
    RefreshAllItem();
    if (m_forwarder) m_forwarder->m_onLateUpdate = nullptr;
    if (m_scrollView) {
        m_scrollView->onDragStarted.Clear();
        m_scrollView->onStoppedMoving.Clear();
    }
    // Both are cleared so the next opening loads around its nearest row even if that is the same
    // object as before.
    m_currentItem = {};
    m_loadItem = {};
}

void LevelListViewModule::SetItemPool() {
    // The two lists together must hold the full pool; a wrong sum, as at the first opening,
    // rebuilds all of it. DestroyAllItem removes the headers too, so the block further down then
    // makes them again.
    if (m_openItem.size() + m_closeItem.size() != static_cast<size_t>(m_itemNumber)) {
        DestroyAllItem();
        auto source = ResourcesManager::Load<engine::Template>(kItemTemplate);
        // The rows' textures take the size of the first picture record when the manager reads such
        // files; 256 by 512 stands in otherwise.
        int width = 256, height = 512;
        if (MaterialManager::m_materialManager && MaterialManager::m_materialManager->IsReadLum() &&
            MaterialManager::m_worldShowLumPaths && MaterialManager::m_worldShowLumPaths->Length() > 0)
            if (auto first = MaterialManager::m_worldShowLumPaths->Item(0)) {
                width = first->m_width;
                height = first->m_height;
            }
        for (int n = 1; n <= m_itemNumber; ++n) {
            const auto parent = m_group ? m_group->transform() : engine::Ref<engine::Transform>();
            auto row =
                source ? engine::Instantiate(source, parent) : engine::GameObject::Create("item", parent);
            row->name = "item_" + std::to_string(n);
            // New rows start parked at kParkedX and come into view when AddItemByStar places them.
            row->transform()->SetLocalPosition(Vector3(kParkedX, 0, 0));
            row->transform()->SetLocalScale(Vector3(m_maxScale, m_maxScale, 1));
            auto item = row->GetComponent<LevelListItem>();
            // The template may already carry the component; it is added where it does not, as on
            // the bare object made without a template.
            if (!item) item = row->AddComponent<LevelListItem>();
            item->Bind();
            // The size is kept at 1 or more, so a record with a zero width or height still gives a
            // valid texture.
            auto texture = engine::MakeAsset<engine::Texture2D>(std::max(1, width), std::max(1, height),
                                                                engine::TextureFormat::RGBA32, false);
            texture->name = row->name + "_texture";
            item->m_texture = texture;
            m_closeItem.push_back(item);
        }
    }
    // One header per group: a table of other than six groups gets as many,
    // made once, not another set at each opening.
    if (DifficultyLevel && m_starItem.size() != DifficultyLevel->size()) {
        DestroyHeaders();
        auto source = ResourcesManager::Load<engine::Template>(kTitleTemplate);
        int i = 0;
        // The map runs in ascending id, so m_starItem[0] is the header of the lowest id.
        for (const auto& [group, levels] : *DifficultyLevel) {
            const auto parent = m_group ? m_group->transform() : engine::Ref<engine::Transform>();
            auto header =
                source ? engine::Instantiate(source, parent) : engine::GameObject::Create("header", parent);
            header->name = "Star_" + std::to_string(group);
            header->transform()->SetLocalPosition(
                i < static_cast<int>(m_positions_star.size()) ? m_positions_star[i] : Vector3());
            header->transform()->SetLocalScale(Vector3::one());
            auto title = header->GetComponent<LevelListTitileItem>();
            if (!title) title = header->AddComponent<LevelListTitileItem>();
            title->Bind(mData);
            m_starItem.push_back(title);
            ++i;
        }
    }
    // Runs at each opening, to show progress made since. The header's place plus one is taken as
    // its group id, so the ids must run 1, 2, 3 without gaps.
    for (size_t n = 0; n < m_starItem.size(); ++n)
        if (m_starItem[n]) m_starItem[n]->SetData(static_cast<int>(n) + 1);
}

void LevelListViewModule::DestroyAllItem() {
    const auto dismantle = [](const engine::Ref<LevelListItem>& item, bool unload) {
        if (!item) return;
        // Unloading needs the row's level and its widgets, so it comes before the references are
        // dropped and the object destroyed.
        if (unload) item->UnloadPicture();
        item->m_index = -1;
        if (item->mLevel_Icon) item->mLevel_Icon->mainTexture = {};
        item->m_texture = {};
        item->m_defaultTexture = {};
        engine::Destroy(item->gameObject());
    };
    for (const auto& item : m_openItem) dismantle(item, true);
    // A parked row has index -1, so no unload is asked for it.
    for (const auto& item : m_closeItem) dismantle(item, item && item->m_index >= 0);
    m_openItem.clear();
    m_closeItem.clear();
    DestroyHeaders();
}

void LevelListViewModule::DestroyHeaders() {
    for (const auto& header : m_starItem)
        if (header) engine::Destroy(header->gameObject());
    // The emptied list no longer matches the number of groups, which is what makes SetItemPool
    // build new headers.
    m_starItem.clear();
}

void LevelListViewModule::OnOpenShowDefaultItem() {
    auto* sets =
        Singleton<DataModuleManager>::GetSingleton().GetDataModule<LevelSetDataModule>("LevelSetDataModule");
    // Tells whether a level belongs to the level sets; the list does not open on such a level but
    // shows its top. Without the module no level counts as one.
    const auto inSets = [&](int level) {
        if (!sets) return false;
        const auto all = sets->GetLevelList();
        return std::ranges::any_of(all, [&](const auto& entry) { return entry.level == level; });
    };
    if (!mData) return;
    int index = 0;
    // A level tapped in the list goes first; without one, the last level that SelectView remembers
    // is used, and -1 there means none.
    if (m_loginLevelNumber < 1) {
        const int last = shared::SelectView::GetLast_Come_In_Level();
        if (last == -1 || inSets(last)) {
            MoveToStar(1);
            return;
        }
        currStar = mData->GetStarByLevel(last);
        index = mData->GetIndexByLevel(last);
    } else {
        const int level = m_loginLevelNumber;
        currStar = mData->GetStarByLevel(level);
        index = mData->GetIndexByLevel(level);
        // Used up here, so the next opening without a new tap falls back on the last level.
        m_loginLevelNumber = -1;
        if (inSets(level)) {
            MoveToStar(1);
            return;
        }
    }
    // AddLevel scrolls to the group's header, so the move to the row has to follow it. A level in
    // no group gives currStar 0: these calls then move nothing and no header is lit.
    AddLevel(currStar);
    MoveToItemByStar(currStar, index);
    SetArrow(currStar);
    SetCurrSelection(currStar);
}

void LevelListViewModule::MoveToStar(int star) {
    if (!m_scrollView || star < 1 || star > static_cast<int>(m_positions_star.size())) return;
    const Vector3 base = m_positions_star[star - 1];
    // Where the header should end up: 110 below the panel's top edge, the place of the first
    // header in an unscrolled list.
    const Vector3 lead(0, PanelHeight() * 0.5f - 110, 0);
    // A spring still running would pull the view on from the position set next.
    m_scrollView->DisableSpring();
    // The view and its clip offset move by equal and opposite amounts, so the window stays put
    // while the content slides. For the second header the view goes up by one header height and
    // the offset down by the same.
    m_scrollView->transform()->SetLocalPosition(m_defaultScrollViewPositon - base + lead);
    if (auto panel = m_scrollView->panel())
        panel->clipOffset =
            m_defaultScrollViewOffset + engine::Vector2(base.x, base.y) - engine::Vector2(lead.x, lead.y);
}

void LevelListViewModule::MoveToItemByStar(int star, int index) {
    const auto rows = m_positionsdic.find(star);
    if (!m_scrollView || rows == m_positionsdic.end() || rows->second.empty()) return;
    if (index < 0 || index >= static_cast<int>(rows->second.size())) return;
    const Vector3 position = rows->second[index];
    // Works as in MoveToStar, but the row stops 220 + NewY below the top edge.
    const Vector3 lead(0, PanelHeight() * 0.5f - 220 - NewY, 0);
    m_scrollView->DisableSpring();
    m_scrollView->transform()->SetLocalPosition(m_defaultScrollViewPositon - position + lead);
    if (auto panel = m_scrollView->panel())
        panel->clipOffset = m_defaultScrollViewOffset + engine::Vector2(position.x, position.y) -
                            engine::Vector2(lead.x, lead.y);
}

void LevelListViewModule::AddLevel(int levelDifficulty) {
    if (levelDifficulty == 0 || !DifficultyLevel || !DifficultyLevel->contains(levelDifficulty)) return;
    // Takes back the rows of the group open until now, so the whole pool is free for this one.
    RefreshAllItem();
    const auto rows = m_positionsdic.find(levelDifficulty);
    if (rows != m_positionsdic.end())
        for (int index = 0; index < static_cast<int>(rows->second.size()) && !m_closeItem.empty(); ++index)
            AddItemByStar(levelDifficulty, index);
    SetItemOffset(levelDifficulty);
    MoveToStar(levelDifficulty);
}

void LevelListViewModule::AddItemByStar(int star, int index) {
    if (m_closeItem.empty() || !mData) return;
    const auto* levels = mData->GetLevelByDifficulty(star);
    const auto rows = m_positionsdic.find(star);
    if (!levels || index >= static_cast<int>(levels->size()) || rows == m_positionsdic.end() ||
        index >= static_cast<int>(rows->second.size()))
        return;
    // Taken from the front while parked rows are added at the back, so the row parked longest is
    // used first.
    auto item = m_closeItem.front();
    m_closeItem.erase(m_closeItem.begin());
    m_openItem.push_back(item);
    item->transform()->SetLocalPosition(rows->second[index]);
    if (item->m_bgLight) item->m_bgLight->SetAlpha(0);
    // Level, index and count are set before SetData, which writes the last two into the row's
    // label.
    item->m_Level = (*levels)[index];
    item->m_index = index;
    item->m_allCount = mData->GetAllCountByLevel(item->m_Level);
    auto world = mData->GetWorldNodeData(item->m_Level);
    if (!world)
        Debuger::LogError("LevelListViewModule: level " + std::to_string(item->m_Level) +
                          " has no world entry");
    item->SetData(world);
}

void LevelListViewModule::RefreshAllItem() {
    for (const auto& item : m_openItem) {
        if (!item) continue;
        // Comes before the row is parked, while m_Level still names the level whose picture it
        // shows.
        item->UnloadPicture();
        item->m_index = -1;
        item->transform()->SetLocalPosition(Vector3(kParkedX, 0, 0));
        m_closeItem.push_back(item);
    }
    // Emptied after the loop, not inside it, because the loop walks this very list.
    m_openItem.clear();
    ResourcesManager::UnloadUnusedAssets();
}

// Taken by value: a reference into m_openItem would change under the erase below, before the row
// is added to the other list.
void LevelListViewModule::ReceiveItem(engine::Ref<LevelListItem> item) {
    item->m_index = -1;
    item->m_Level = -1;
    item->transform()->SetLocalPosition(Vector3(kParkedX, 0, 0));
    std::erase(m_openItem, item);
    m_closeItem.push_back(item);
}

void LevelListViewModule::OnLateUpdate() {
    // With no group open there are no rows to follow.
    if (currStar == 0 || !m_scrollView) return;
    auto panel = m_scrollView->panel();
    if (!panel) return;
    const auto corners = panel->worldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the panel's centre. It is in
    // world space, like the row positions measured against it.
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    m_minDistance = std::numeric_limits<float>::max();
    for (const auto& item : m_openItem) {
        const float distance = (item->transform()->position() - centre).magnitude();
        // On equal distances the later row in the list wins.
        if (distance <= m_minDistance) {
            m_minDistance = distance;
            m_currentItem = item;
        }
    }
    // Works when the nearest row changes, not in each frame, so a resting list does no loading.
    if (m_currentItem && m_currentItem != m_loadItem) {
        Load(m_currentItem);
        m_loadItem = m_currentItem;
    }
}

void LevelListViewModule::Load(engine::Ref<LevelListItem> item) {
    // An idle row has no place in the group to load around.
    if (!item || item->m_index < 0) return;
    const auto rows = m_positionsdic.find(currStar);
    const int n = rows == m_positionsdic.end() ? 0 : static_cast<int>(rows->second.size());
    // The window is the row with its neighbours, the end not included: index 5 gives 4 to 6, index
    // 0 gives 0 and 1, and the last of 12 gives 10 and 11.
    const int from = std::max(0, item->m_index - 1);
    const int to = std::min(n, item->m_index + 2);
    // Goes over a copy, because ReceiveItem erases from m_openItem. The centre row is inside the
    // window and so is never taken away.
    for (const auto& open : std::vector(m_openItem))
        if (open->m_index < from || open->m_index >= to) ReceiveItem(open);
    // Positions that already have a row are left as they are, so their pictures are not loaded
    // again. Rows outside the window were parked first and are free for the gaps.
    for (int position = from; position < to; ++position)
        if (std::ranges::none_of(m_openItem, [&](const auto& open) { return open->m_index == position; }))
            AddItemByStar(currStar, position);
}

void LevelListViewModule::SetItemOffset(int group) {
    // The last group has no header below it to push down.
    if (group >= m_starNumber) return;
    const auto rows = m_positionsdic.find(group);
    if (rows == m_positionsdic.end() || rows->second.empty()) return;
    const Vector3 last = rows->second.back();
    // Index group - 1 is the open group's own header, so c = 1 is the next one. It goes 2 *
    // m_TitlieCellHeight - 55 below the last row, and each further header one header height lower.
    for (int c = 1; group - 1 + c < static_cast<int>(m_starItem.size()); ++c)
        if (auto header = m_starItem[group - 1 + c])
            header->transform()->SetLocalPosition(
                last + Vector3(0, 55 - m_TitlieCellHeight * c - m_TitlieCellHeight, 0));
}

void LevelListViewModule::ResetItemsPosition() {
    for (size_t n = 0; n < m_starItem.size() && n < m_positions_star.size(); ++n)
        if (m_starItem[n]) m_starItem[n]->transform()->SetLocalPosition(m_positions_star[n]);
}

void LevelListViewModule::ToggleGroup(int group) {
    // A tap on the open group closes it: the rows are parked, the headers go back to the closed
    // stack, and the scrollbars are brought up to date with the shorter content.
    if (group == currStar) {
        currStar = 0;
        RefreshAllItem();
        ResetItemsPosition();
        if (m_scrollView) m_scrollView->UpdateScrollbars();
    } else {
        currStar = group;
        AddLevel(group);
    }
    // The selection stays on the tapped group even when the tap closed it, so its highlight and
    // percentage remain.
    SetCurrSelection(group);
    ResetArrow(group);
}

void LevelListViewModule::SetCurrSelection(int value) {
    // Highlights and texts are rewritten on a change alone. The header lights below are set on
    // every call, since the headers may have been made anew under the same selection.
    if (value != CurrSelection) {
        CurrSelection = value;
        for (const auto& highlight : m_starA_arr) LevelListShow(highlight, false);
        if (value >= 1 && value <= m_starNumber) LevelListShow(m_starA_arr[value - 1], true);
        OnLanguageChange();
    }
    for (size_t n = 0; n < m_starItem.size(); ++n)
        if (m_starItem[n]) LevelListShow(m_starItem[n]->bglight, static_cast<int>(n) + 1 == value);
}

void LevelListViewModule::OnLanguageChange() {
    // The language event can arrive before the view is created, when there are no labels to write.
    if (!m_root) return;
    if (m_decLabel)
        m_decLabel->SetText(
            TextFormat::Format(Singleton<LanguageManager>::GetSingleton().GetInfoByID(kDescriptionText),
                               {NumberText(DescriptionValue(CurrSelection))}));
    for (const auto& header : m_starItem)
        if (header) header->OnLanguageChange();
}

void LevelListViewModule::OnClicTopBtn(engine::Ref<engine::GameObject> button) {
    if (!button || button->name.empty()) return;
    // The group is the last character of the object's name, so "start4" gives 4. This works for
    // one-digit groups.
    const char last = button->name.back();
    if (last < '0' || last > '9') return;
    const int group = last - '0';
    MoveToStar(group);
    if (group >= 1 && group <= static_cast<int>(m_starItem.size()) && m_starItem[group - 1])
        m_starItem[group - 1]->OnClick();
}

void LevelListViewModule::SetArrow(int group) {
    if (group >= 1 && group <= static_cast<int>(m_starItem.size()) && m_starItem[group - 1])
        m_starItem[group - 1]->SetArrow();
}

void LevelListViewModule::ResetArrow(int group) {
    for (size_t n = 0; n < m_starItem.size(); ++n)
        if (m_starItem[n] && static_cast<int>(n) + 1 != group) m_starItem[n]->ResetArrow();
}

}  // namespace game
