/*
 * Drives the name dialog and the country picker through the view registry by calling their
 * handlers directly, then checks labels, flags, open views and stored values. A country code
 * travels from the store into the name dialog as it opens, may be replaced by the picker's OK, and
 * returns to the store when a name is confirmed. Both view objects belong to the fixture and
 * outlive their closing, so a test can look at them afterwards. Stored values have to be in place
 * before a view opens, because opening is when they are read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "BuildPaths.h"
#include "ShellScreensFixture.h"
#include "config/LanguageType.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/media/Texture.h"
#include "persistence/EncodeConfig.h"
#include "services/online/LeaderboardDataManager.h"
#include "tests/screen_registry/ScreenFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Vector3;
using game::EncodeConfig;
using Key = game::EncodeConfig::Key;
using game::ViewsName;

class NameDialogTest : public test::ShellScreensFixture {
protected:
    void SetUp() override {
        ShellScreensFixture::SetUp();
        // The old path has to be read before it is replaced, or TearDown would have nothing to put
        // back.
        savedData = engine::Application::persistentDataPath();
        engine::Application::SetPersistentDataPath(data.str());
    }
    void TearDown() override {
        engine::Application::SetPersistentDataPath(savedData);
        ShellScreensFixture::TearDown();
    }

    // A flag picture of the leaderboard's flag folder, copied from the
    // built-in "Default" flag.
    static void PutFlag(const std::string& code) {
        const std::filesystem::path flags = game::LeaderboardDataManager::Leaderboard_GuoQi_Path();
        std::filesystem::create_directories(flags);
        // Without an overwrite option copy_file throws when the target exists, so a code can be
        // put only once into the same folder.
        std::filesystem::copy_file(
            std::filesystem::path(ROLLING_GENERATED_RESOURCES_DIR) / "Leaderboard" / "default.png",
            flags / (code + ".png"));
    }
    // The fallback tells a key that was not written from one that holds an empty string.
    static std::string Stored(Key key) { return EncodeConfig::GetConfigUnecode(key, "<none>"); }

    // The picker's rows in child order.
    std::vector<engine::Ref<game::CountryCodeItem>> Rows() const {
        // Children without a CountryCodeItem are skipped, so an index into the result counts
        // country rows and not all children of the scroll view.
        std::vector<engine::Ref<game::CountryCodeItem>> rows;
        auto content = picker->m_UIScrollView->transform();
        for (int i = 0; i < content->childCount(); ++i)
            if (auto row = content->GetChild(i)->gameObject()->GetComponent<game::CountryCodeItem>())
                rows.push_back(row);
        return rows;
    }

    test::TempFolder data;
    std::string savedData;
};

TEST_F(NameDialogTest, EachCountryShowsItsFlagOrItsCode) {
    PutFlag("FR");
    // This makes a file called "...png" in the flag folder. The ".." case below therefore finds no
    // flag because the code is refused, not because a picture is lacking.
    PutFlag("..");
    views.OpenView(ViewsName::DialogChangeNameViewModule);
    ASSERT_TRUE(nameDialog->m_CountryPic);
    EXPECT_EQ(nameDialog->m_LabelPicture->text(), "t193:");
    EXPECT_EQ(nameDialog->m_Label_Name->text(), "t194:");
    EXPECT_EQ(nameDialog->m_OkButtonLabel->text(), "t195");

    struct Case {
        std::string code, choice, label;
        bool picture, codeLabel;
    } cases[] = {
        // No country is stored as "Default" and shown to the player as a
        // text of its own beside the world flag.
        {"", "Default", "t571", true, true},
        {"TW", "Default", "t571", true, true},
        {"Default", "Default", "t571", true, true},
        {"FR", "FR", "FR", true, false},
        {"DE", "DE", "DE", false, true},
        // A code is a file name of the flag folder, never a way out of it.
        {"../guoqi/FR", "../guoqi/FR", "../guoqi/FR", false, true},
        {"..", "..", "..", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The label is switched on before each case, so a hidden label afterwards is the work of
        // this call and not left over from the case before.
        game::ViewTools::SetActive(nameDialog->m_LabelCountryCode->gameObject(), true);
        nameDialog->ChangeCountryCode(c.code);
        EXPECT_EQ(nameDialog->m_CountryCode, c.choice);
        EXPECT_EQ(nameDialog->m_LabelCountryCode->text(), c.label);
        EXPECT_EQ(nameDialog->m_CountryPic->gameObject()->activeSelf(), c.picture);
        EXPECT_EQ(nameDialog->m_LabelCountryCode->gameObject()->activeSelf(), c.codeLabel);
        if (c.picture) {
            EXPECT_TRUE(nameDialog->m_CountryPic->mainTexture);
        }
    }
    // The case before this ended without a picture, so the flag has to be loaded and shown again
    // here. PutFlag copied the built-in picture, hence the same width.
    nameDialog->ChangeCountryCode("FR");
    EXPECT_EQ(nameDialog->m_CountryPic->mainTexture->width(), 96)
        << "the flag is sized by its picture (the built-in one is 96 wide)";
}

TEST_F(NameDialogTest, ConfirmNeedsANameAndThenStoresAndCloses) {
    // A name other than the empty one is stored first, so that both the empty input and the
    // refused confirmation can be told from a store that was empty anyway.
    EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_NAME, "old");
    views.OpenView(ViewsName::DialogChangeNameViewModule);
    EXPECT_EQ(nameDialog->m_Input->value(), "") << "the stored name is not shown";
    // With an empty input OK only opens the one-button dialog. The name dialog stays open and
    // neither the name nor the success key is written.
    nameDialog->OnClickOk();
    EXPECT_TRUE(views.IsOpened(ViewsName::DialogYesViewModule));
    EXPECT_TRUE(views.IsOpened(ViewsName::DialogChangeNameViewModule));
    EXPECT_EQ(Stored(Key::KEY_LEADERBOARD_NAME), "old");
    EXPECT_EQ(Stored(Key::KEY_CHANGE_USERNAME_SUCCESS), "<none>");

    // Blanks are a name; the dialog's choice goes with it.
    nameDialog->m_Input->SetValue("  ");
    nameDialog->ChangeCountryCode("JP");
    nameDialog->OnClickOk();
    EXPECT_FALSE(views.IsOpened(ViewsName::DialogChangeNameViewModule));
    // Closing drops the view's objects, while the view model and its m_CountryCode live on in the
    // fixture's pointer.
    EXPECT_FALSE(nameDialog->m_root);
    EXPECT_EQ(Stored(Key::KEY_LEADERBOARD_NAME), "  ");
    EXPECT_EQ(Stored(Key::KEY_LEADERBOARD_COUNTRY_CODE), "JP");
    EXPECT_EQ(Stored(Key::KEY_CHANGE_USERNAME_SUCCESS), "0");
    EXPECT_EQ(nameDialog->m_CountryCode, "JP") << "the choice outlives the closing";

    // The next opening reads the stored country again.
    EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, "DE");
    // DE has to replace the JP still held from the last opening, which shows that the store wins
    // over the kept choice.
    views.OpenView(ViewsName::DialogChangeNameViewModule);
    EXPECT_EQ(nameDialog->m_CountryCode, "DE");
}

TEST_F(NameDialogTest, ALanguageChangeRenamesTheCaptionsOnlyWhileTheShopIsOpen) {
    auto shop = std::make_shared<test::FakeView>("ShoppingViewModule");
    views.RegisterViewModule(shop);
    views.OpenView(ViewsName::DialogChangeNameViewModule);
    views.OpenView(ViewsName::DialogChoiceCountryViewModule);
    // The checks follow the dispatch with no frame between, so the captions have to change within
    // the dispatch itself.
    auto announce = [] {
        game::Singleton<game::EventSystem>::GetSingleton().DispatchEvent(
            game::EventObject(game::LocalMessageType::CC_REFRESH_LANGUAGE, game::LanguageType::English));
    };
    // Both captions already read "t195" after opening. Another text is needed, or a renaming to
    // the same words could not be seen.
    nameDialog->m_OkButtonLabel->SetText("old");
    picker->m_OkButtonLabel->SetText("old");
    announce();
    EXPECT_EQ(nameDialog->m_OkButtonLabel->text(), "old");
    EXPECT_EQ(picker->m_OkButtonLabel->text(), "old");
    views.OpenView("ShoppingViewModule");
    announce();
    EXPECT_EQ(nameDialog->m_OkButtonLabel->text(), "t195");
    EXPECT_EQ(picker->m_OkButtonLabel->text(), "t195");
}

TEST_F(NameDialogTest, ThePickerListsTheCountriesInTwoColumnsAroundTheStoredOne) {
    // JP goes into the store first because the name dialog takes the stored code as it opens.
    EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, "JP");
    views.OpenView(ViewsName::DialogChangeNameViewModule);
    views.OpenView(ViewsName::DialogChoiceCountryViewModule);
    EXPECT_EQ(picker->m_OkButtonLabel->text(), "t195");
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), kCountries.size());
    // Even indexes stand at x -125 and odd ones at 125, and each pair lies 110 below the last.
    // Index 10 is in the sixth line: 280 - 5 * 110 = -270.
    EXPECT_EQ(LocalPosition(rows[0]), Vector3(-125, 280, 0));
    EXPECT_EQ(LocalPosition(rows[1]), Vector3(125, 280, 0));
    EXPECT_EQ(LocalPosition(rows[10]), Vector3(-125, -270, 0))
        << "eleven countries: the last row alone on the left";
    EXPECT_EQ(rows[1]->mLabel->text(), "US");
    // JP is the third entry of kCountries, so the row selected on opening is rows[2].
    ASSERT_EQ(picker->m_ClickCountryCodeItem, rows[2]);
    EXPECT_EQ(engine::Color32(rows[2]->mSprite->color), game::CountryCodeItem::kSelectedColor);
    EXPECT_EQ(engine::Color32(rows[0]->mSprite->color), game::CountryCodeItem::kNormalColor);

    // A tap moves the selection; OK hands it over, "TW" as "Default".
    ui::Listener::Get(rows[3]->mSprite->gameObject())->onClick();
    EXPECT_EQ(picker->m_ClickCountryCodeItem, rows[3]);
    // The row selected before has to return to the normal colour, or two rows would look chosen.
    EXPECT_EQ(engine::Color32(rows[2]->mSprite->color), game::CountryCodeItem::kNormalColor);
    picker->OnClickOk();
    EXPECT_FALSE(views.IsOpened(ViewsName::DialogChoiceCountryViewModule));
    EXPECT_EQ(nameDialog->m_CountryCode, "Default");
    EXPECT_EQ(Stored(Key::KEY_LEADERBOARD_COUNTRY_CODE), "JP")
        << "nothing is stored before the name is confirmed";
    // Without a name OK would be refused and JP would stay in the store.
    nameDialog->m_Input->SetValue("Ann");
    nameDialog->OnClickOk();
    EXPECT_EQ(Stored(Key::KEY_LEADERBOARD_COUNTRY_CODE), "Default");
}

TEST_F(NameDialogTest, AStoredCountryOutsideTheTableLeavesOkWithNothingToDo) {
    EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, "XX");
    views.OpenView(ViewsName::DialogChangeNameViewModule);
    views.OpenView(ViewsName::DialogChoiceCountryViewModule);
    // "XX" matches no row, so nothing is selected, and OK then neither closes the picker nor
    // changes the name dialog's code.
    EXPECT_FALSE(picker->m_ClickCountryCodeItem);
    picker->OnClickOk();
    EXPECT_TRUE(views.IsOpened(ViewsName::DialogChoiceCountryViewModule));
    EXPECT_EQ(nameDialog->m_CountryCode, "XX");

    // The close control leaves the name dialog's choice alone; the rows go.
    const auto first = Rows()[0];
    ui::Listener::Get(picker->m_Close)->onClick();
    EXPECT_FALSE(views.IsOpened(ViewsName::DialogChoiceCountryViewModule));
    // The reference taken before closing turns false, which shows that the rows are destroyed and
    // not merely hidden.
    EXPECT_FALSE(first);
    EXPECT_EQ(nameDialog->m_CountryCode, "XX");
}

}  // namespace
