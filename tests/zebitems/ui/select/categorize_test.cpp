/*
 * Files the record of an open form in a folder chosen in the Categorize dialog, and asks for help
 * on the form or control in use. Categorize saves the record first, since a folder entry refers to
 * it by record number. A failed save therefore files nothing, and a full folder leaves the dialog
 * open for another choice. The help tests read the requests that RecordingHelp collects instead of
 * showing a help window.
 */
#include "zebitems/ui/select/categorize.h"

#include "tests/support/finding_fixture.h"
#include "tests/support/folder_helpers.h"
#include "zebitems/ui/browse/context_help.h"
#include "zebitems/ui/select/categorize_dialog.h"
#include "zebitems/ui/select/rename_heading_window.h"
#include "zebprog/ui/entry_field.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Categorizing = FindingTest;

TEST_F(Categorizing, SavesTheRecordAndFilesItInAFolderMadeOnTheSpot) {
    const auto window = openForm({}, NewItem(person));
    Type(ControlAt<ZEBEntryField>(*window, lastName), "Lovelace");

    ui.when("Categorize", [&](ZEBFrameWindow& dialog) {
        // Nothing is selected yet, so there is no folder to file the record in.
        EXPECT_FALSE(Control(dialog, CMD_OK).isEnabled());
        // Registered inside the outer handler because the button clicked next opens this window.
        // Settle lets it finish, so that the new folder is selected before OK is clicked.
        ui.when("Rename Folder", [](ZEBFrameWindow& rename) {
            Type(rename, HEADING_NAME_FIELD_ID, "Friends");
            PressKey(rename, Qt::Key_Return);
        });
        Click(dialog, CMD_ADD_FOLDER_TO_SELECTION);
        Settle();
        Click(dialog, CMD_OK);
    });
    SendCommand(window.get(), CMD_CATEGORIZE);

    // The pointer refers to an item inside mainFolder, which therefore has to stay alive as long
    // as friends is used.
    const AFolderSubItem* friends = nullptr;
    const auto mainFolder = FetchItem<AFolder>(mainFolderNum);
    ASSERT_TRUE(friends = mainFolder->findFolderSubItemGivenName("Friends"));
    ASSERT_THAT(IconNames(friends->targetNum()), ElementsAre("Lovelace"));
    EXPECT_TRUE(FindFolderEntry(*FetchItem<AFolder>(friends->targetNum()), person, window->curRec()->recNum));

    // Saving a record that is already filed must not add a second icon for it.
    ASSERT_EQ(window->save(), RC_OK);
    EXPECT_EQ(IconNames(friends->targetNum()).size(), 1);
}

TEST_F(Categorizing, FilesNothingWhenCancelledOrWhenTheRecordCannotBeSaved) {
    const auto window = openForm({}, NewItem(person));
    const auto pickMainFolderAnd = [&](CommandId button) {
        ui.when("Categorize", [=](ZEBFrameWindow& dialog) {
            auto& folders = Control<ZEBItemSelectList>(dialog, FOLDER_LIST_ID);
            folders.selectObject(Row(folders, "Main Folder"));
            // Reloading drops the selection and disables OK again, so the row is looked up and
            // selected once more before the click.
            folders.reload();
            EXPECT_FALSE(Control(dialog, CMD_OK).isEnabled());
            folders.selectObject(Row(folders, "Main Folder"));
            Click(dialog, button);
            EXPECT_TRUE(dialog.isDismissed());
        });
        // RC_OK comes back even after a cancel or a failed save; what really happened shows in the
        // record number and the folder.
        EXPECT_EQ(Categorize(*window), RC_OK);
    };
    pickMainFolderAnd(CMD_CANCEL);
    // The text is not a date, so the save behind OK fails and the record keeps number 0.
    Type(ControlAt<ZEBEntryField>(*window, born), "soon");
    messages.expectMessage("a date");
    pickMainFolderAnd(CMD_OK);
    EXPECT_EQ(window->curRec()->recNum, 0u);
    EXPECT_THAT(IconNames(mainFolderNum), IsEmpty());

    // A read-only record is turned away before the dialog opens, which is why no handler is
    // registered here.
    window->curRec()->ramFlags |= RECFLAG_READ_ONLY;
    messages.expectMessage(ZEBMsg::text(MsgId::recordIsReadOnly));
    EXPECT_EQ(Categorize(*window), RC_NOT_LOADED);
}

TEST_F(Categorizing, StaysOpenForAnotherFolderWhenTheChosenOneIsFull) {
    // Friends has to be created while the main folder still has room for its icon.
    const RecNum friends = StoredIcon(StoreFolder(mainFolderNum, "Friends")).targetNum();
    FillFolder(mainFolderNum);
    const auto window = openForm({}, NewItem(person));
    Type(ControlAt<ZEBEntryField>(*window, lastName), "Lovelace");

    ui.when("Categorize", [&](ZEBFrameWindow& dialog) {
        auto& folders = Control<ZEBItemSelectList>(dialog, FOLDER_LIST_ID);
        folders.selectObject(Row(folders, "Main Folder"));
        // The refused folder leaves the dialog usable: the same window then accepts Friends, and
        // the record ends up there alone.
        messages.expectMessage("This folder is full");
        Click(dialog, CMD_OK);
        EXPECT_FALSE(dialog.isDismissed());

        folders.selectObject(Row(folders, "Friends"));
        Click(dialog, CMD_OK);
        EXPECT_TRUE(dialog.isDismissed());
    });
    EXPECT_EQ(Categorize(*window), RC_OK);
    EXPECT_THAT(IconNames(friends), ElementsAre("Lovelace"));
    EXPECT_EQ(IconNames(mainFolderNum).count("Lovelace"), 0);
}

using ContextHelp = FindingTest;

TEST_F(ContextHelp, GoesByTheTypesNameAndThenByTheForm) {
    // A name may match whole or in part. "phone MESSAGE" matches in spite of its case and only
    // loses its space, and "My Contacts" is found by its last word. In lower case "my contacts" no
    // longer matches, so the form decides. The longer Table of Contents wins over the To Do before
    // it.
    const std::pair<ZEBString, ZEBString> cases[] = {
        {"phone MESSAGE", "keyword phoneMESSAGE"},
        {"My Contacts", "keyword Contacts"},
        {"To Do Table of Contents", "keyword TableOfContents"},
        {"day", "keyword Calendars"},
        {"my contacts", "keyword GeneralItemHelp"},
    };
    RecordingHelp help;
    for (const auto& [name, request] : cases) {
        const auto window = openForm({RoleControl(CONTROL_TYPE_TEXT, 0)}, NewItem(defineType(name, {})));
        SendCommand(window.get(), CMD_CONTEXT_HELP);
        // The exchange empties the recorder, so that the next type is judged by its own request.
        EXPECT_THAT(std::exchange(help.requests, {}), ElementsAre(request));
    }
    ShowContextHelp(*openForm({}, FetchItem(mainFolderNum)));
    EXPECT_THAT(help.requests, ElementsAre("panel 2085"));
}

TEST_F(ContextHelp, AListAndADialogWithoutAMenuGiveTheGeneralHelp) {
    RecordingHelp help;
    const auto window = openForm({ListControl(0, 0)});
    // The key goes to the form, but the focused list decides which help is asked for.
    ListOf(*window).setFocus();
    PressKey(*window, Qt::Key_F1);
    ui.when("Rename Folder", [](ZEBFrameWindow& rename) { PressKey(rename, Qt::Key_F1); });
    ZEBRenameHeadingWindow(nullptr, "Work").runModal();
    EXPECT_THAT(help.requests, ElementsAre("kind 1", "kind 1"));
}

}  // namespace
