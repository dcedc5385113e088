/*
 * Checks how the current user is chosen and how each user's window and icon positions are kept
 * apart from the folder itself. Tests set a user, save a layout and often set the same user again,
 * so that the answers come from the stored record. The scale factors of the fixture differ from 1
 * in both directions, which makes a missing conversion visible.
 */
#include <QScopeGuard>

#include "tests/support/data_fixture.h"
#include "tests/support/folder_helpers.h"
#include "zebitems/model/folder/folder_layout.h"
#include "zebitems/model/user/user_item.h"

namespace {

class Users : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // Cleared so that the environment of the machine cannot supply a name when a test passes
        // an empty one.
        qunsetenv("USER_ID");
        ZEBSystemInfo::setScaleFactors(2, 0.5);
    }

    // Asks for the current user on each call, because setUser changes who that is. A user must
    // have been set before.
    static ZEBUserItem& user() { return *ZEBUserItem::getUserInfo(); }
    static FolderLayout mainLayout() { return LoadFolderLayout(*FetchItem<AFolder>(mainFolderNum)); }
};

TEST_F(Users, TheNameComesFromTheCallerThenTheEnvironmentThenThePrompt) {
    // Static, so the lambda below can use it without a capture; a lambda with captures would not
    // convert to a plain function pointer.
    static std::optional<ZEBString> typed;
    // Puts the old prompt back even when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([ask = ZEBUserItem::askNameFPtr] { ZEBUserItem::askNameFPtr = ask; });
    ZEBUserItem::askNameFPtr = [](QObject*) { return typed; };

    qputenv("USER_ID", "Bob");
    ASSERT_EQ(ZEBUserItem::setUser("Ann"), RC_OK);
    const RecNum ann = user().recNum;
    // With no name from the caller the environment decides. Before that "Ann" was taken although
    // USER_ID said "Bob".
    ASSERT_EQ(ZEBUserItem::setUser(""), RC_OK);
    EXPECT_EQ(user().name, "Bob");
    qunsetenv("USER_ID");

    // A prompt counts as cancelled when it returns no value or a text that begins with
    // "<canceled>". The previous user then stays in place.
    for (const auto& cancelled : {std::optional<ZEBString>(), std::optional<ZEBString>("<canceled> x")}) {
        typed = cancelled;
        EXPECT_EQ(ZEBUserItem::setUser(""), RC_USER_CANCELED);
        EXPECT_EQ(user().name, "Bob");
    }
    typed = "ann";
    ASSERT_EQ(ZEBUserItem::setUser(""), RC_OK);
    // "ann" finds the record of "Ann"; no second user is created.
    EXPECT_EQ(user().recNum, ann);

    // An empty name is a valid answer, unlike a cancelled prompt.
    typed = "";
    ASSERT_EQ(ZEBUserItem::setUser(""), RC_OK);
    EXPECT_EQ(user().name, "");
}

TEST_F(Users, EachKeepsALayoutOfTheirOwnAndTheFolderIsLeftAlone) {
    const IconRef icon = StoreIcon(mainFolderNum, {.name = "a"}, {10, 20});
    // Held from before the save: it would become stale if saving a user's layout wrote to the
    // folder.
    const auto untouched = FetchItem<AFolder>(mainFolderNum);
    ZEBUserItem::setUser("Ann");
    ASSERT_EQ(SaveFolderLayout(mainFolderNum, {{10, 10, 400, 300}, {{icon.iconId, {150, 60}}}}), RC_OK);
    EXPECT_FALSE(untouched->isStale());

    ZEBUserItem::setUser("Bob");
    // Bob has saved nothing, so he gets an empty window and a null position, and neither Ann's
    // values nor the place stored with the icon.
    EXPECT_TRUE(mainLayout().window.isEmpty());
    EXPECT_EQ(mainLayout().icons[icon.iconId], QPoint());

    ZEBSystemInfo::setScaleFactors(1, 1);
    ZEBUserItem::setUser("Ann");
    // The factors 2 and 0.5 turned 10, 10, 400, 300 into 5, 20, 200, 600, and the icon at 150, 60
    // into 75, 120.
    EXPECT_EQ(mainLayout().window, QRect(5, 20, 200, 600));
    EXPECT_EQ(mainLayout().icons[icon.iconId], QPoint(75, 120));
}

TEST_F(Users, AnEntryIsFoundWhereverItStandsAndGoesWithItsIcon) {
    const IconRef first = StoreIcon(mainFolderNum, {.name = "a"});
    ZEBUserItem::setUser("Ann");
    const IconRef second = StoreFolder(mainFolderNum, "b");
    const FolderLayout layout{{}, {{first.iconId, {20, 20}}, {second.iconId, {200, 20}}}};
    SaveFolderLayout(mainFolderNum, layout);
    // Saving the same layout again must update the two entries, not add two more.
    SaveFolderLayout(mainFolderNum, layout);
    EXPECT_EQ(user().findFolderEntry(mainFolderNum)->icons.count(), 2);

    IconRef moved{dataFolderNum};
    ASSERT_EQ(MoveFolderIcon(second, dataFolderNum, {{60, 70}, &moved.iconId}), RC_OK);
    ZEBUserItem::setUser("Ann");
    // Moving the icon removes the entry under its old folder and id and makes one under the new.
    EXPECT_FALSE(user().getIconPosition(second));
    EXPECT_EQ(user().getIconPosition(moved), QPoint(60, 70));
}

TEST_F(Users, ALayoutThatWasSavedElsewhereIsKeptAlongWithThisOne) {
    ZEBUserItem::setUser("Ann");
    // A second copy of the same user record. Saving it leaves the one in memory outdated, and the
    // next layout save has to keep the change made here.
    const auto elsewhere = FetchItem<ZEBUserItem>(user().recNum);
    elsewhere->setFolderWindowRect(dataFolderNum, {2, 2, 200, 200});
    ASSERT_EQ(elsewhere->save(), RC_OK);

    EXPECT_EQ(SaveFolderLayout(mainFolderNum, {{4, 4, 400, 400}}), RC_OK);
    ZEBUserItem::setUser("Ann");
    EXPECT_EQ(user().getFolderWindowRect(dataFolderNum), QRect(2, 2, 200, 200));
    EXPECT_EQ(user().getFolderWindowRect(mainFolderNum), QRect(4, 4, 400, 400));
}

TEST_F(Users, FullArraysMakeRoomByForgettingWhatMattersLeast) {
    const IconRef icon = StoreIcon(mainFolderNum, {.name = "a"});
    ZEBUserItem::setUser("Ann");
    const QRect rect(2, 2, 200, 200);
    // More windows than the array holds. The one set first is forgotten, while the main folder's,
    // set again at 1000, 1100 and 1200, survives.
    for (RecNum other = 1000; other < 1300; ++other) {
        user().setFolderWindowRect(other, rect);
        if (other % 100 == 0) user().setFolderWindowRect(mainFolderNum, rect);
    }
    EXPECT_TRUE(user().getFolderWindowRect(1000).isEmpty());
    EXPECT_EQ(user().getFolderWindowRect(1299), rect);
    EXPECT_EQ(user().getFolderWindowRect(mainFolderNum), rect);

    user().setIconPosition(icon, {8, 8});
    // These ids belong to no icon in the folder. Their entries make way first, so the position of
    // the existing icon stays although it was set before all of them.
    for (IconId removed = 100; removed < 400; ++removed)
        user().setIconPosition({mainFolderNum, removed}, {2, 2});
    EXPECT_EQ(user().getIconPosition(icon), QPoint(8, 8));
    EXPECT_EQ(user().save(), RC_OK);
}

}  // namespace
