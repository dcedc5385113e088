// A new user makes a type of their own and works with it, without a restart.
#include "tests/support/index_helpers.h"
#include "tests/zebdesign/design_fixture.h"
#include "tests/zebreport/print_fixture.h"
#include "zebitems/ui/browse/item_windows.h"
#include "zebprog/ui/buttons.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each control but the list follows its label.
enum RecipeControl {
    // Positions count from 1. The labels take 1, 3 and 5, the list stands at 7 without one, and
    // the date added later has its label at 8. titleControl also serves for the first entry of the
    // ingredient and find windows, which are laid out alike.
    titleControl = 2,
    servesControl = 4,
    courseControl = 6,
    ingredientsControl = 7,
    cookedControl = 9
};
// Numbers follow the order in which the controls are added to the design. They stay fixed when the
// form changes, so the date added later is field 5.
enum RecipeField : FieldNum { titleField = 1, servesField, courseField, ingredientsField, cookedField };

class Recipes : public WithEditor<PrintTest> {
protected:
    void designRecipe() {
        designView(0, [this](const Editor& editor) {
            // Typed without naming a setting: a new form has to open with the focus in its name.
            QTest::keyClicks(editor.window.focusWidget(), "Recipe");
            editor.add("Text", "Title");
            editor.add("Number", "Serves");
            editor.add("Value List", "Course");
            // One value to a line, so this enters three.
            editor.type("New value", "Starter\nMain\nDessert");
            editor.add("Sub-Record List", "Ingredients");
            // Same title as the outer window. The handler is registered from within the outer
            // steps, just before the click that opens the second design, so it serves that one.
            // The inner type is saved first, and the list then has a type to refer to.
            whenEditing("Design Form", [](const Editor& inner) {
                inner.type("Name", "Ingredient");
                inner.add("Text", "What");
                inner.saveAndClose();
            });
            Click(editor.setting("Design a New Type..."));
            editor.saveAndClose();
        });
    }

    // Enters a recipe for four through the type's new item icon and returns its record number, or
    // 0 if the window never came up. The handler for the ingredient window is registered before
    // the click that opens it.
    RecNum enterRecipe(const ZEBString& title, const ZEBString& course, const ZEBString& ingredient) {
        RecNum saved = 0;
        ui.when<ZEBRecBrowse>("View Item", [&](ZEBRecBrowse& window) {
            EXPECT_THAT(
                LayoutFaults(*window.curView()->controls().front().control->controlWindow()->parentWidget()),
                IsEmpty());
            Type(ControlAt(window, titleControl), title);
            Type(ControlAt(window, servesControl), "4");
            Choose(window, WindowId(&ControlAt(window, courseControl)), course);
            ui.when<ZEBRecBrowse>("Browse SubItems", [&](ZEBRecBrowse& inner) {
                Type(ControlAt(inner, titleControl), ingredient);
                ChooseMenuItem(inner, CMD_OK);
            });
            Click(ButtonOf(ControlAt(window, ingredientsControl)));
            ChooseMenuItem(window, CMD_OK);
            // Read after the record is stored, since a new one has no number of its own before
            // that.
            saved = window.curRec()->recNum;
        });
        icons(newItemFolderNum, "Recipe").at(0).executeFunction(nullptr, nullptr, nullptr);
        return saved;
    }
};

TEST_F(Recipes, ANewTypeHasItsIconsOnceAndKeepsItsRecordsAsItsFormChanges) {
    designRecipe();
    const RecNum soup = enterRecipe("Leek soup", "Starter", "Leeks");
    const RecNum tart = enterRecipe("Plum tart", "Dessert", "Plums");

    // Opened through the icon that the first save created, which also proves that this icon leads
    // to the right form.
    run(icons(designFolderNum, "Recipe").at(0), "Design Form", [](const Editor& editor) {
        editor.add("Date", "Last cooked");
        editor.select("Course");
        // Nothing is picked in the list of values first, so Remove takes the one that is current,
        // \"Starter\".
        Click(editor.setting("Remove"));
        editor.saveAndClose();
    });
    // The form has now been saved twice, and the second save must not have added icons again.
    for (const RecNum folderNum : {newItemFolderNum, dataFolderNum, designFolderNum})
        EXPECT_EQ(icons(folderNum, "Recipe").size(), 1u) << folderNum;
    EXPECT_EQ(ZEBItemDef::find(typeNamed("Recipe"))->getFieldName(cookedField), "Last cooked");
    EXPECT_EQ(FetchItem(soup)->getField(titleField), "Leek soup");

    // The first course is gone from the list, and the others still mean what they did.
    ui.when<ZEBRecBrowse>("View Item", [&](ZEBRecBrowse& window) {
        EXPECT_EQ(ControlAt<QLineEdit>(window, servesControl).text(), "4");
        EXPECT_THAT(EntryTexts(ControlAt<QComboBox>(window, courseControl)), ElementsAre("Main", "Dessert"));
        // \"Dessert\" was third when the tart was stored and is second now. Had the record kept
        // the position in the list, it would no longer show this value.
        EXPECT_EQ(ControlAt<QComboBox>(window, courseControl).currentText(), "Dessert");
        EXPECT_THAT(EntryTexts(ControlAt<QListWidget>(window, ingredientsControl)), ElementsAre("Plums"));
        Type(ControlAt(window, cookedControl), "3/4/2026");
        ChooseMenuItem(window, CMD_OK);
    });
    ViewItem(*ZEBItemDef::find(typeNamed("Recipe")), tart);
    // Looks only for the last digits of the year, so the check does not depend on how the rest of
    // the date is written.
    EXPECT_THAT(FetchItem(tart)->getField(cookedField).toStdString(), testing::HasSubstr("26"));
}

TEST_F(Recipes, AreIndexedFoundAndPrintedThroughAReportWithSections) {
    designRecipe();
    // The tart is entered first although it sorts after the soup, so index order and order of
    // entry can be told apart below.
    const RecNum tart = enterRecipe("Plum tart", "Dessert", "Sugar");
    const RecNum soup = enterRecipe("Leek soup", "Starter", "Butter");

    enum IndexFormId { nameEntry = 5452, typeList = 5454, addKeyButton = 5457, keyFieldList = 5462 };
    RecNum index = 0;
    ui.when<ZEBRecBrowse>("View Item", [&](ZEBRecBrowse& window) {
        Type(window, nameEntry, "recipes");
        Choose(window, typeList, "Recipe");
        ui.when("Browse SubItems", [](ZEBFrameWindow& key) {
            Choose(key, keyFieldList, "Title");
            ChooseMenuItem(key, CMD_OK);
        });
        Click(window, addKeyButton);
        ChooseMenuItem(window, CMD_OK);
        index = window.curRec()->recNum;
    });
    icons(newItemSystemItemsFolderNum, "Index").at(0).executeFunction(nullptr, nullptr, nullptr);
    EXPECT_THAT(Walked(FindIndexNumGivenRecNum(nullptr, index), typeNamed("Recipe")),
                ElementsAre(soup, tart));

    ui.when<ZEBRecBrowse>("Browse Items", [&](ZEBRecBrowse& window) {
        ui.when<ZEBRecBrowse>("Find Items", [&](ZEBRecBrowse& finder) {
            Type(ControlAt(finder, titleControl), "Leek*");
            Click(finder, CMD_FIRST);
            // Browsing started at the tart. The search in the finder window must move the browse
            // window itself to the soup.
            EXPECT_EQ(window.curRec()->recNum, soup);
            finder.requestClose();
        });
        ChooseMenuItem(window, CMD_FIND);
    });
    BrowseItems(tart);

    // Each field that is added takes the next one that is not printed yet.
    designReport(0, [](const Editor& editor) {
        editor.type("Name", "Cookbook");
        editor.choose("Record type", "Recipe");
        editor.add("Field");
        editor.add("Records or Sub-Records");
        editor.choose("Of the type", "Ingredient");
        editor.add("Field");
        editor.add("Page Header");
        editor.add("Page Number");
        editor.select("The whole report");
        editor.add("Field");
        editor.saveAndClose();
    });
    ASSERT_EQ(icons(reportsFolderNum, "Cookbook").size(), 1u);
    ASSERT_EQ(icons(designReportsFolderNum, "Cookbook").size(), 1u);

    ZEBPushButton caller(InLayout(main.get(), 0));
    icons(reportsFolderNum, "Cookbook")[0].executeFunction(nullptr, &caller, nullptr);
    // simplified turns each run of blanks and line breaks into one blank, which leaves just the
    // words and their order. The tart comes first here, in order of entry, unlike in the index.
    EXPECT_EQ(printed().simplified(),
              "Page 1 Title Plum tart Serves 4 What Sugar Title Leek soup Serves 4 What Butter");
}

}  // namespace
