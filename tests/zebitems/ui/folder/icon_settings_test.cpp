/*
 * Checks how the settings window of a folder icon turns the user's edits into stored data and
 * function options. Choosing a function in the combo box decides which options window is shown
 * with it, and the controls in that window edit the function's parameters. Most tests use
 * edited(), which runs the whole cycle on a temporary icon and returns the options after OK; the
 * first test uses a stored icon instead, so that Cancel can be compared with OK.
 */
#include <QAbstractButton>

#include "tests/zebitems/ui/folder/folder_fixture.h"
#include "zebitems/ui/folder/folder_commands.h"
#include "zebitems/ui/folder/icon_settings_window.h"
#include "zebitems/ui/function/function_combo_box.h"

namespace {

using Settings = ZEBFolderIconSettingsWindow;

class IconSettings : public DesktopTest {
protected:
    /// The options after the user has done `edit` in the settings window and pressed OK.
    ZEBFunctionOptions edited(const ZEBFunctionOptions& options, const std::function<void(QWidget&)>& edit) {
        // The icon is a local object without a record. The handler is registered before
        // showSettings, which returns after the window has been confirmed, so the options read
        // below are the final ones.
        AFolderIcon icon({.functionOptions = options});
        ui.when("Icon Settings", [&](ZEBFrameWindow& window) {
            edit(window);
            Click(window, CMD_OK);
        });
        EXPECT_EQ(icon.showSettings(nullptr), RC_OK);
        return icon.functionOptions;
    }

    static ZEBFunctionComboBox& functionBox(QWidget& window) {
        return Control<ZEBFunctionComboBox>(window, Settings::functionList);
    }
};

TEST_F(IconSettings, OkStoresEverythingAndCancelNothing) {
    // The edits switch off the template flag alone: of the three flags set here,
    // FOLDER_ICON_NO_REFRESH and 0x10 remain and give the 0x12 expected below.
    const IconData before{"a", {viewItemFunction}, "", FOLDER_ICON_TEMPLATE | FOLDER_ICON_NO_REFRESH | 0x10};
    const IconData after{
        "b", {browseItemsFunction, {.recType = userType, .itemCmd = lastItem}}, "house.ico", 0x12};
    const IconRef icon = StoreIcon(mainFolderNum, before);
    Select(*main, "a");

    // Both passes make the same edits. Cancel has to run first, while the stored icon still equals
    // before; after OK there would be no unchanged state to compare with.
    for (const CommandId button : {CMD_CANCEL, CMD_OK}) {
        ui.when("Icon Settings", [button](ZEBFrameWindow& window) {
            Type(window, Settings::textEntry, "b");
            Type(window, Settings::fileEntry, "house.ico");
            Choose(window, Settings::functionList, "Browse Items");
            Choose(window, OPTION_TYPE, "User");
            Choose(window, OPTION_COMMAND, "Last");
            Click(window, Settings::templateBox);
            Click(window, button);
        });
        SendCommand(main.get(), CMD_ICON_SETTINGS);
        EXPECT_TRUE(StoredIcon(icon) == (button == CMD_OK ? after : before));
    }
    EXPECT_EQ(ShownNames(*main), QStringList{"b"});
}

TEST_F(IconSettings, EachFunctionHasItsWindowWhichKeepsWhatItIsNotAskedToChange) {
    // Pairs a function with the id of its options window; several functions share one, and 0 means
    // that the function has none.
    const std::pair<int, int> windows[] = {{0, 5350},  {1, 5358},  {4, 5350},  {5, 5354},  {10, 5355},
                                           {11, 5353}, {12, 5351}, {13, 5350}, {14, 5357}, {15, 5352},
                                           {16, 0},    {19, 5356}, {59, 5359}, {83, 5350}};
    for (const auto& [function, dialog] : windows) {
        // The parameters are all filled in, with values that differ from one another, so a window
        // that loses or swaps one of them is noticed even if it has no control for it.
        ZEBFunctionOptions options{function, {userType, 5106, 77, 88, 2, 99, 111}};
        const ZEBFunctionOptions result = edited(options, [&](QWidget& window) {
            const ZEBFunctionOptionsWindow* shown = functionBox(window).optionsWindow();
            EXPECT_EQ(shown ? shown->id() : 0, dialog) << function;
            // Merely opening the window must not count as a change.
            EXPECT_FALSE(functionBox(window).hasValueChanged(options)) << function;
        });
        // This function is the exception: its record number comes back as 0. The expectation is
        // adjusted after the call because the handler above compares with the original options.
        if (function == showPrintWindowFunction) options.recNum = 0;
        EXPECT_TRUE(result == options) << function;
    }
}

// A row gives the flags before, the control to click, whether it starts out checked, and the flags
// after the click. Check boxes change one bit and must keep the rest: with OPTION_PRINT_FLAG, 5
// becomes 7. OPTION_SINGLE_RECORD works in reverse, being checked while bit 4 is clear, so
// unchecking it turns 3 into 7. The two choices of the report function replace the whole value:
// clicking the second turns 7 into 2.
TEST_F(IconSettings, CheckBoxesAndRadioButtonsEditTheirOwnFlags) {
    const struct {
        FunctionId function;
        int flags;
        OptionControlId control;
        bool checked;
        int afterClick;
    } cases[] = {
        {viewItemFunction, 3, OPTION_SINGLE_RECORD, true, 7},
        {viewItemFunction, 4, OPTION_SINGLE_RECORD, false, 0},
        {printReportFunction, 2, OPTION_FIRST_CHOICE, false, 1},
        {printReportFunction, 7, OPTION_SECOND_CHOICE, false, 2},
        {showPrintWindowFunction, 5, OPTION_PRINT_FLAG, false, 7},
        {showRemindersFunction, 2, OPTION_ONLY_IF_DUE, false, 3},
        {showRemindersFunction, 6, OPTION_START_THREAD, true, 4},
    };
    for (const auto& row : cases) {
        ZEBFunctionOptions options{row.function, {.flags = row.flags}};
        const ZEBFunctionOptions result = edited(options, [&](QWidget& window) {
            EXPECT_EQ(Control<QAbstractButton>(window, row.control).isChecked(), row.checked) << row.control;
            Click(window, row.control);
            EXPECT_TRUE(functionBox(window).hasValueChanged(options)) << row.control;
        });
        EXPECT_EQ(result.flags, row.afterClick) << row.control;
    }

    // The value 7 matches neither radio button, so none is checked. The window already reports a
    // change before any click, and pressing OK stores 0.
    ZEBFunctionOptions unknownChoice{printReportFunction, {.flags = 7}};
    const ZEBFunctionOptions result = edited(unknownChoice, [&](QWidget& window) {
        EXPECT_FALSE(Control<QAbstractButton>(window, OPTION_FIRST_CHOICE).isChecked());
        EXPECT_FALSE(Control<QAbstractButton>(window, OPTION_SECOND_CHOICE).isChecked());
        EXPECT_TRUE(functionBox(window).hasValueChanged(unknownChoice));
    });
    EXPECT_EQ(result.flags, 0);
}

// Passes through a second function on the way to the third. Type and record number 77 must survive
// both switches, even though "Show Print Window" would have dropped the number had it been
// confirmed. The item command comes out as firstOrNewItem, although the options passed in do not
// name one.
TEST_F(IconSettings, AnotherFunctionKeepsTheParametersAndCanRunAtOnce) {
    const auto result = edited({viewItemFunction, {.recType = userType, .recNum = 77}}, [](QWidget& window) {
        Choose(window, Settings::functionList, "Show Print Window");
        Choose(window, Settings::functionList, "Browse Items");
    });
    EXPECT_TRUE(result == ZEBFunctionOptions(browseItemsFunction, {userType, firstOrNewItem, 77}));
}

// The additional info holds the field's number counted from 1: it starts at 1 for "Name" of Pet
// and ends at 2 for "Author" of Book. The type must be chosen first, since "Author" is no field of
// Pet.
TEST_F(IconSettings, TheFieldListFollowsTheType) {
    const RecType book = defineType("Book", {{FIELD_TYPE_STRING, "Title"}, {FIELD_TYPE_STRING, "Author"}});
    const RecType pet = defineType("Pet", {{FIELD_TYPE_STRING, "Name"}});
    const auto result =
        edited({refreshListFunction, {.recType = pet, .additionalInfo = 1}}, [](QWidget& window) {
            EXPECT_EQ(Control<QComboBox>(window, OPTION_FIELD).currentText(), "Name");
            Choose(window, OPTION_TYPE, "Book");
            Choose(window, OPTION_FIELD, "Author");
        });
    EXPECT_EQ(result.recType, book);
    EXPECT_EQ(result.additionalInfo, 2);
}

}  // namespace
