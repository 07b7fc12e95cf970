/*
 * Carries the player from a finished run to the next world through a chain of callbacks, each
 * started by the end of the one before. OnCreate copies the template and holds its tweens still,
 * and OnOpen loads the dissolve with the next world's picture. The reward event then starts the
 * slide, the slide's end plays the dissolve, and the dissolve's end starts UnAlpha, which opens
 * the overlay and hands it OnLevelReady. That last callback ends the run and closes the screen,
 * while the static CloseView routine outlives it to close the overlay. Both routines share one
 * coroutine slot.
 */
#include "screens/hud/ResultLevelViewModule.h"

#include <vector>

#include "dialogs/TopViewModule.h"
#include "engine/assets/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "framework/CoroutineManager.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "outcome/PropReviveHeart.h"
#include "persistence/DataNames.h"
#include "repository/ResourcesManager.h"
#include "run/GameManager.h"
#include "run/MusicPlayer.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/hud/ResultDataModule.h"
#include "screens/hud/ResultScreenTools.h"
#include "state/LoginViewModuleShared.h"
#include "state/SelectViewShared.h"
#include "themes/LumManager.h"
#include "themes/MaterialManager.h"

namespace game {

namespace {
constexpr auto kResultLevelSlot = CoroutineManagerType::REFRESH_PASTLEVELVIEWMODULE;

}  // namespace

std::string ResultLevelViewModule::GetName() {
    return ViewsName::ResultLevelViewModule;
}

bool ResultLevelViewModule::IsOpen() const {
    return Views().IsOpened(ViewsName::ResultLevelViewModule);
}

void ResultLevelViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_ON_RESULT_REWARD, this);
}

// The event is acted on only while this screen is open, so a reward event raised at another time
// moves nothing.
void ResultLevelViewModule::HandleEvent(const EventObject& event) {
    if (event.m_eventId == static_cast<int32_t>(LocalMessageType::CC_ON_RESULT_REWARD) && IsOpen()) SlideIn();
}

int ResultLevelViewModule::NextWorldNum() {
    return GameManager::NextWorld();
}

engine::Asset<engine::Texture> ResultLevelViewModule::WorldPicture(int world) {
    // World numbers start at 1 and the list at 0, so world 3 reads entry 2. World 0 wraps to a
    // huge unsigned index, which the size check below turns away.
    const size_t index = static_cast<size_t>(world - 1);
    if (const auto& manager = MaterialManager::m_materialManager) {
        const auto& pictures = manager->WorldShowTextures;
        if (index < pictures.size() && pictures[index]) return pictures[index];
    }
    const auto& paths = MaterialManager::m_worldShowLumPaths;
    // The path table is the fallback, and its bounds are tested on the signed world number: with
    // 20 paths, worlds 1 to 20 pass and 0 or 21 end in the logged error and an empty picture.
    if (world >= 1 && paths && world <= paths->Length()) return LumManager::Load(paths->Item(world - 1));
    Debuger::LogError("ResultLevelViewModule: no picture of world " + std::to_string(world));
    return {};
}

engine::Ref<engine::GameObject> ResultLevelViewModule::OnCreate() {
    const auto source = ResourcesManager::Load<engine::Template>(kTemplate);
    if (!source) {
        Debuger::LogError(std::string("ResultLevelViewModule: no template ") + kTemplate);
        return {};
    }
    mGameObj = engine::Instantiate(source);
    mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ResultDataModule>(
        DataNames::ResultDataModule);
    // A background that already exists is kept, so a result screen that made one before this
    // screen opened shares it.
    if (mData && !mData->bg) mData->CreateBackground();
    mTPMove = mGameObj->GetComponentInChildren<ui::TweenPosition>(true);
    mDisplayGrid = mGameObj->GetComponentInChildren<DisplayGrid>(true);
    mTweenScale = mGameObj->GetComponentInChildren<ui::TweenScale>(true);
    // The template's tweens wait for the slide and the reveal.
    if (mTPMove) mTPMove->enabled = false;
    if (mTweenScale) mTweenScale->enabled = false;
    return mGameObj;
}

void ResultLevelViewModule::OnOpen() {
    // This must use the world just played; GameManager still reports it here because the run is
    // ended only in OnLevelReady.
    PropReviveHeart::PropFuHuo().StopPropCountDown(GameManager::WorldNum());
    Refresh();
}

void ResultLevelViewModule::PrepareReveal(DisplayGrid& grid, const engine::Ref<engine::GameObject>& root,
                                          int world, DisplayGrid::OnFinished finished) {
    const auto panel = root ? root->GetComponent<ui::Panel>() : engine::Ref<ui::Panel>();
    // Without a root or a panel on it, the picture is set at sorting order 0.
    grid.SetTexture(WorldPicture(world), panel ? panel->sortingOrder : 0);
    grid.SetName(kTitlePrefix + std::to_string(world));
    // The ribbon carries the world's name, as its card and the level list
    // name it.
    if (root)
        for (const auto& label : root->GetComponentsInChildren<ui::Label>(true))
            if (label->gameObject()->name == kTitleLabel)
                label->SetText(ResultScreenTools::Text(kWorldNameText + world));
    grid.ResetToBeginning();
    grid.SetFinished(std::move(finished));
}

void ResultLevelViewModule::Refresh() {
    const int next = NextWorldNum();
    if (mDisplayGrid) PrepareReveal(*mDisplayGrid, mGameObj, next, [this] { OnDisplayGridFinished(); });
}

void ResultLevelViewModule::SlideIn() {
    if (!mGameObj || !mTPMove) return;
    const auto transform = mGameObj->transform();
    // The root's present place is the slide's goal. At rest at x = 0 it is put at x = 1000
    // straight away, and the tween brings it back from 1000 to 0.
    const engine::Vector3 start = transform->localPosition() + engine::Vector3(kSlideDistance, 0, 0);
    transform->SetLocalPosition(start);
    mTPMove->from = start;
    mTPMove->to = start - engine::Vector3(kSlideDistance, 0, 0);
    mTPMove->duration = kSlideSeconds;
    mTPMove->ResetToBeginning();
    mTPMove->PlayForward();
    mTPMove->onFinished.Set([this] {
        if (mDisplayGrid) mDisplayGrid->Play();
    });
}

void ResultLevelViewModule::OnDisplayGridFinished() {
    CoroutineManager::CreateCoroutine(kResultLevelSlot, UnAlpha());
}

engine::Routine ResultLevelViewModule::UnAlpha() {
    co_await engine::Seconds{kRevealPauseSeconds};
    if (mTweenScale) {
        mTweenScale->from = mWorldSizeMax;
        mTweenScale->to = mWorldSizeEnlarge;
        mTweenScale->duration = kSlideSeconds;
    }
    Views().OpenView(ViewsName::TopViewModule);
    const bool chain = GameManager::InFourTowerChain();
    const int next = NextWorldNum();
    // The overlay waits on the level of the menu's card at the next world's
    // number taken as a strip key; in the chain on the successor itself.
    const int level = chain ? next : shared::LoginViewModule::GetLevelNumberByKey(next);
    if (auto* overlay = Views().GetViewModule<TopViewModule>(ViewsName::TopViewModule))
        overlay->setTopViewModuleStatue(true, level, [this] { OnLevelReady(); });
    else
        Debuger::LogError("ResultLevelViewModule: no level-entry overlay; the run does not move on");
    if (const auto music = MusicPlayer::mInstance) music->loadGameMusic(next);
    shared::SelectView::SetLast_Come_In_Level(next);
}

void ResultLevelViewModule::OnLevelReady() {
    // UnAlpha has already handed the next world to the overlay and the music, so ending the run
    // here cannot change which world they were given.
    GameManager::EndGame(true);
    Views().CloseView(ViewsName::ResultLevelViewModule);
    // The slot is emptied of UnAlpha before CloseView takes it over.
    CoroutineManager::DestroyCoroutine(kResultLevelSlot);
    CoroutineManager::CreateCoroutine(kResultLevelSlot, CloseView());
}

// Being static, the routine touches no member, so it can go on after the screen and its root are
// gone.
engine::Routine ResultLevelViewModule::CloseView() {
    for (int i = 0; i < kOverlayFrames; ++i) co_await engine::EndOfFrame{};
    Views().CloseView(ViewsName::TopViewModule);
    CoroutineManager::DestroyCoroutine(kResultLevelSlot);
}

void ResultLevelViewModule::OnClose() {
    if (mData) mData->DestroyBackgroundWhenNoResult();
    if (mGameObj) engine::Destroy(mGameObj);
    // An empty root makes a late SlideIn return at its first check.
    mGameObj = {};
    ResourcesManager::Unload({kTemplate});
}

}  // namespace game
