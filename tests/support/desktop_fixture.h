/*
 * Adds an open main folder window to the database fixture. SetUp starts the database before it
 * builds the window, which shows a stored folder, and TearDown closes the windows before the base
 * class closes the database.
 */
#pragma once

#include "tests/support/data_fixture.h"
#include "tests/support/folder_helpers.h"
#include "tests/support/ui_driver.h"
#include "zebitems/ui/folder/folder_container.h"
#include "zebitems/ui/folder/folder_window.h"
#include "zebprog/ui/rec_browse.h"

/// A test with the main folder window open, as the host makes it.
class DesktopTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        main = std::make_unique<AFolderWindow>(MAIN_WINDOW_ID, &hiddenOwner, "Main");
        program.mainWindow = main.get();
        main->finishSetup(FetchItem<AFolder>(mainFolderNum));
        main->jumpListHandler.startHandling(*main);
        main->show();
        Settle();
    }

    void TearDown() override {
        EXPECT_TRUE(CloseAllWindows(main.get()));
        Settle();
        // Cleared before the window is destroyed, since the program holds only a plain pointer to
        // it.
        program.mainWindow = nullptr;
        main.reset();
        DataTest::TearDown();
    }

    /// A type whose form has one entry field, which is also its title.
    RecType defineNote(const ZEBString& name = "Note") {
        const ControlSettings text{.controlType = CONTROL_TYPE_ENTRY_FIELD,
                                   .name = "Text",
                                   .rect = {20, 300, 200, 24},
                                   .boundType = FIELD_TYPE_STRING,
                                   .boundSpecialId = iconTextFieldId};
        return addView(0, {{text}}, name)->defNum.asRecNum();
    }

    static QWidget& firstField(ZEBRecBrowse& window) {
        // The window must already have a current view with a control at position 1, as nothing is
        // checked for null.
        return *window.curView()->control(1)->controlWindow();
    }

    UiDriver ui;
    QWidget hiddenOwner;
    // Declared after hiddenOwner, so that it would be destroyed before the owner it was given.
    std::unique_ptr<AFolderWindow> main;
};
