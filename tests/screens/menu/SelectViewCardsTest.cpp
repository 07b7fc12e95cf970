// The world selection's card refresh: pictures, lock, count-down, names.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "MenuFixture.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/media/Material.h"
#include "framework/DateTime.h"
#include "persistence/EncodeConfig.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "themes/LumManager.h"
#include "themes/MaterialManager.h"

namespace {

using Lock = game::shared::UnlockDataModule::eLockState;
using game::MaterialManager;
using State = game::WorldNodeScript::WindowState;

// The menu open on its cards, with a material manager whose built-in
// pictures are named "show <n>" and "thumb <n>" (world 7 has none), and a
// clock that stands still.
class CardsTest : public test::MenuFixture {
protected:
    // The pictures, the manager and the fixed clock are in place before the menu opens, because
    // opening it already refreshes cards.
    void SetUp() override {
        MenuFixture::SetUp();
        // The data path is shared by the whole process, so the old one is kept for TearDown. Until
        // then, downloaded files are looked for in the temporary folder.
        previousDevice = engine::Application::persistentDataPath();
        engine::Application::SetPersistentDataPath(device.str());
        for (const char* name : {"Base/Texture/default_world", "world94"})
            Put(std::string(name) + ".png", Png());
        // Added as an inactive object and then made the current manager by hand.
        manager = tree.Add("Materials", {.active = false})->AddComponent<MaterialManager>();
        MaterialManager::m_materialManager = manager;
        for (int n = 1; n <= 94; ++n) {
            // Index n - 1 holds world n. World 7 gets an empty entry rather than none, which keeps
            // the later worlds at their places.
            manager->WorldShowTextures.push_back(n == 7 ? engine::Asset<engine::Texture>()
                                                        : Named("show " + std::to_string(n)));
            manager->WorldThumbnailTextures.push_back(n == 7 ? engine::Asset<engine::Texture>()
                                                             : Named("thumb " + std::to_string(n)));
        }
        game::SystemClock::SetFixedNowForTests(now);
        views.OpenView(game::ViewsName::LoginViewModule);
        // Goes to the entry with key 2, and the level number is then read from the menu instead of
        // being assumed. Tests below reach the same world by m_worldNodes.at(2).
        menu->MoveTo(2, false, 0, false);
        level = menu->GetCurrentLevelNumber();
        card = CardOf(level);
        // A failed assertion ends SetUp here, before the null card is used.
        ASSERT_TRUE(card);
        // The picture's material, which the test resources do not hold.
        card->m_textureRenderer->sharedMaterial = engine::MakeAsset<engine::Material>();
    }
    void TearDown() override {
        game::SystemClock::SetFixedNowForTests(std::nullopt);
        // The manager and its records are static, as is the list of lum objects, so they are
        // cleared before the base takes the tree apart.
        MaterialManager::ResetForTests();
        game::LumManager::m_objects.clear();
        engine::Application::SetPersistentDataPath(previousDevice);
        MenuFixture::TearDown();
    }

    // Loads a world's picture onto the one card and returns the texture's name, or "none". The
    // flag is the world's stored perfect mark. Stored values are cleared first, since a mark from
    // an earlier call would change the result.
    std::string PictureOf(int world, bool flagged) {
        engine::PlayerPrefs::DeleteAll();
        if (flagged) game::shared::LoginDataModule::SetIsPerfectForLevelNumber(world, true);
        card->mLevelNumber = world;
        menu->m_selectView->LoadWorldTexture(*card);
        auto picture = card->m_material ? card->m_material->mainTexture() : engine::Asset<engine::Texture>();
        return picture ? picture->name : "none";
    }
    // Repository pictures: no built-in ones, a record of every world, and
    // the files of some.
    void UseRepositoryPictures() {
        // With both built-in lists empty, the pictures have to come from the recorded paths.
        manager->WorldShowTextures.clear();
        manager->WorldThumbnailTextures.clear();
        using Records = game::ArrayUtils::Array<std::shared_ptr<game::LumPathData>>;
        MaterialManager::m_worldShowLumPaths = std::make_shared<Records>(94);
        MaterialManager::m_worldThumbnailLumPaths = std::make_shared<Records>(94);
        for (int n = 1; n <= 94; ++n) {
            const std::string s = std::to_string(n);
            // World n is at index n - 1, so world 5 is recorded as "Show/show5.png|2|2". A record
            // alone doesn't mean that the file exists.
            MaterialManager::m_worldShowLumPaths->SetItem(
                n - 1, std::make_shared<game::LumPathData>("Show/show" + s + ".png|2|2"));
            MaterialManager::m_worldThumbnailLumPaths->SetItem(
                n - 1, std::make_shared<game::LumPathData>("Thumb/thumb" + s + ".png|2|2"));
        }
        // World 5 has both files, world 6 has just the thumbnail, and the remaining worlds have a
        // record but no file. That gives one world for each step of the fallback.
        for (const char* file : {"Show/show5.png", "Thumb/thumb5.png", "Thumb/thumb6.png"}) {
            std::filesystem::create_directories((device / file).parent_path());
            std::ofstream(device / file, std::ios::binary) << Png();
        }
        // Checks that the manager takes the records as read before a test relies on them.
        ASSERT_TRUE(manager->IsReadLum());
    }
    // A reward-time unlock of the card's world ending after `left`.
    void UnlockFor(game::TimeSpan left) {
        // The hook reads the member when it is called, so a test can change lock later and the
        // next refresh sees it.
        game::shared::UnlockDataModule::answers.GetLockStateSource = [this](int) { return lock; };
        lock = Lock::REWARD_TEMPORARY_UNLOCK;
        // The key is the name followed by the level number, and the value is the end time as a
        // tick count. The end is worked out from the fixed clock, so it doesn't drift while a test
        // runs.
        game::EncodeConfig::SetConfigUnecode(
            game::EncodeConfig::KeyName(game::EncodeConfig::Key::KEY_UNLOCK_REWARD_TIME_Level_) +
                std::to_string(level),
            std::to_string((game::SystemClock::NowLocal() + left).ticks));
    }
    std::string TimeText() const { return card->mCount_Down_Time->text(); }
    bool Shown(const engine::Ref<ui::Sprite>& sprite) const { return sprite->gameObject()->activeSelf(); }

    static engine::Asset<engine::Texture> Named(const std::string& name) {
        auto texture = engine::MakeAsset<engine::Texture2D>(1, 1);
        texture->name = name;
        return texture;
    }
    // A real 2 x 2 picture encoded as PNG, so that loading it from a file succeeds.
    static std::string Png() {
        engine::Texture2D image(2, 2);
        auto bytes = image.EncodeToPNG();
        return std::string(bytes.begin(), bytes.end());
    }

    game::DateTime now = *game::DateTime::FromParts(2026, 3, 1, 12, 0, 0, 0, game::DateTimeKind::Utc);
    test::TempFolder device;
    std::string previousDevice;
    engine::Ref<MaterialManager> manager;
    int level = 0;
    Card* card = nullptr;
    Lock lock = Lock::UNLOCK;
};

TEST_F(CardsTest, ThePictureFallsBackFromTheFullPictureToTheThumbnailToTheDefault) {
    // World 94 has a picture file of its own, found without the mark here and with it further
    // down, even when repository pictures are in use.
    EXPECT_EQ(PictureOf(94, false), "world94");
    // The mark chooses the full picture; without it, as for world 6, the thumbnail is taken. World
    // 7 has an empty entry and world 0 lies before the list, so both end at the default.
    EXPECT_EQ(PictureOf(5, true), "show 5");
    EXPECT_EQ(PictureOf(6, false), "thumb 6");
    EXPECT_EQ(PictureOf(7, true), "default_world") << "no built-in picture";
    EXPECT_EQ(PictureOf(0, false), "default_world");

    UseRepositoryPictures();
    EXPECT_EQ(PictureOf(94, true), "world94");
    EXPECT_EQ(PictureOf(5, true), "show5.png");
    EXPECT_EQ(PictureOf(5, false), "thumb5.png");
    // The mark asks for show6.png, which was not written, so the thumbnail is used. World 8 has
    // neither file and gets the default.
    EXPECT_EQ(PictureOf(6, true), "thumb6.png") << "the full picture's file is missing";
    EXPECT_EQ(PictureOf(8, true), "default_world");
}

TEST_F(CardsTest, TheCountDownShowsTheHoursOfTheDayMinutesAndSeconds) {
    // Whole days are dropped: 25 hours and 30 seconds is one day plus 1:00:30, and only the rest
    // is shown. Hours have no leading zero, while minutes and seconds have two digits.
    const std::pair<game::TimeSpan, std::string> cases[] = {
        {game::TimeSpan::FromSeconds(3600 + 5 * 60 + 9), "1:05:09"},
        {game::TimeSpan::FromSeconds(25 * 3600 + 30), "1:00:30"},
        {game::TimeSpan::FromSeconds(12 * 3600 + 59 * 60 + 59), "12:59:59"},
    };
    for (const auto& [left, text] : cases) {
        // Writes a new end time under the same key, so one card can go through the cases one after
        // another.
        UnlockFor(left);
        menu->m_selectView->RefreshLevelState(level);
        EXPECT_EQ(TimeText(), text);
        EXPECT_TRUE(Shown(card->mCount_Down));
    }
    EXPECT_TRUE(
        game::CoroutineManager::ContainsCoroutine(game::CoroutineManagerType::WAIT_FOR_MENU_COUNT_DOWN));
}

TEST_F(CardsTest, WhenTheTimedUnlockRunsOutTheLockShowsAndTheCountDownStops) {
    UnlockFor(game::TimeSpan::FromSeconds(3));
    menu->m_selectView->RefreshLevelState(level);
    EXPECT_EQ(TimeText(), "0:00:03");
    // The fixed clock is moved by hand and Run() moves the frames; a count-down step needs both.
    // The end is reached at second 3, and the fourth second leaves time for the step that notices
    // it.
    for (int second = 1; second <= 4; ++second) {
        game::SystemClock::SetFixedNowForTests(now + game::TimeSpan::FromSeconds(second));
        // The unlock module turns the world to LOCK once its end has passed.
        if (second >= 3) lock = Lock::LOCK;
        Run(1.0, 0.25);
    }
    EXPECT_TRUE(Shown(card->m_lock));
    EXPECT_FALSE(Shown(card->mCount_Down));
    // An empty slot means that the coroutine has ended, not merely that its label is hidden.
    EXPECT_FALSE(
        game::CoroutineManager::ContainsCoroutine(game::CoroutineManagerType::WAIT_FOR_MENU_COUNT_DOWN));
    const std::string last = TimeText();
    Run(2.0, 0.25);
    EXPECT_EQ(TimeText(), last) << "no further step";
}

TEST_F(CardsTest, LocksShowOnlyForLockedStatesAndTheLeaderboardFollowsTheLevelTable) {
    game::shared::UnlockDataModule::answers.GetLockStateSource = [this](int) { return lock; };
    for (const Lock state : {Lock::TICKETS, Lock::UNLOCK, Lock::REWARD_TEMPORARY_UNLOCK}) {
        lock = state;
        // The lock is hidden by hand before each refresh, so a lock left by the previous state
        // can't pass for a result of this one.
        card->setLockState(false);
        menu->m_selectView->RefreshLevelState(level);
        EXPECT_FALSE(Shown(card->m_lock)) << static_cast<int>(state);
        // The timed unlock is among these states, but no end time was stored in this test, so
        // there is nothing to count down.
        EXPECT_FALSE(Shown(card->mCount_Down)) << "no stored end time";
    }
    for (const Lock state : {Lock::LOCK, Lock::VIDEO_BUY, Lock::TOKENS}) {
        lock = state;
        card->setLockState(false);
        menu->m_selectView->RefreshLevelState(level);
        EXPECT_TRUE(Shown(card->m_lock)) << static_cast<int>(state);
    }
    auto leaderboard = game::ViewTools::GetObjectOf(
        game::ViewTools::CollectAllGameObjects(pool->m_selectLevelForDontMove), "SingleLeaderboard");
    EXPECT_FALSE(leaderboard->activeSelf()) << "no single_leaderboard in the fixture's table";
}

TEST_F(CardsTest, AFailedDownloadGreysTheNameAndOnlyWorldsFromElevenTakeTheirNameAgain) {
    const game::SkinColors& colors = *menu->m_worldNodes.at(2)->m_skinColors;
    // The greyed name belongs to this state, and moving on to PERFECT must give the normal colour
    // back.
    menu->m_selectView->SwitchWorldNodeWindowState(level, State::DAFAULE);
    EXPECT_EQ(card->m_windowState, State::DAFAULE);
    EXPECT_EQ(card->m_levelName->color, colors.m_levelNameDisabled);
    menu->m_selectView->SwitchWorldNodeWindowState(level, State::PERFECT);
    EXPECT_EQ(card->m_levelName->color, colors.m_levelName);

    // A text the game would not set by itself, so it shows whether the language change wrote to
    // the label.
    card->m_levelName->SetText("kept");
    menu->m_selectView->OnLanguageChange();
    EXPECT_EQ(card->m_levelName->text(), "kept") << "world " << level << " keeps its name";
    // Only the node's number is changed; key and card stay the same. As world 11 the card takes
    // its name from the text table, here "t511".
    menu->m_worldNodes.at(2)->m_levelNumber = 11;
    menu->m_selectView->OnLanguageChange();
    EXPECT_EQ(card->m_levelName->text(), "t511");
    // Puts the real number back, so that the node and its card agree again when the menu is
    // cleared.
    menu->m_worldNodes.at(2)->m_levelNumber = level;
}

}  // namespace
