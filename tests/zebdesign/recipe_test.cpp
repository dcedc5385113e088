// A new user makes a type of their own and works with it, without a restart.
#include "tests/zebdesign/design_fixture.h"
#include "zebitems/model/view/report.h"
#include "zebitems/ui/browse/item_windows.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each control but the list follows its label.
enum RecipeControl {
    titleControl = 2,
    servesControl = 4,
    courseControl = 6,
    ingredientsControl = 7,
    cookedControl = 9
};
enum RecipeField : FieldNum { titleField = 1, servesField, courseField, ingredientsField, cookedField };

class Recipes : public DesignTest {
protected:
    void designRecipe() {
        designView(0, [this](const Editor& editor) {
            QTest::keyClicks(editor.window.focusWidget(), "Recipe");
            editor.add("Text", "Title");
            editor.add("Number", "Serves");
            editor.add("Value List", "Course");
            for (const char* course : {"Starter\n", "Main\n", "Dessert\n"}) editor.type("New value", course);
            editor.add("Sub-Record List", "Ingredients");
            whenEditing("Design Form", [](const Editor& inner) {
                inner.type("Name", "Ingredient");
                inner.add("Text", "What");
                inner.saveAndClose();
            });
            Click(editor.setting("Design a New Type..."));
            editor.saveAndClose();
        });
    }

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

    run(icons(designFolderNum, "Recipe").at(0), "Design Form", [](const Editor& editor) {
        editor.add("Date", "Last cooked");
        editor.select("Course");
        Click(editor.setting("Remove"));
        editor.saveAndClose();
    });
    for (const RecNum folderNum : {newItemFolderNum, dataFolderNum, designFolderNum})
        EXPECT_EQ(icons(folderNum, "Recipe").size(), 1u) << folderNum;
    EXPECT_EQ(ZEBItemDef::find(typeNamed("Recipe"))->getFieldName(cookedField), "Last cooked");
    EXPECT_EQ(FetchItem(soup)->getField(titleField), "Leek soup");

    // The first course is gone from the list, and the others still mean what they did.
    ui.when<ZEBRecBrowse>("View Item", [&](ZEBRecBrowse& window) {
        EXPECT_EQ(ControlAt<QLineEdit>(window, servesControl).text(), "4");
        EXPECT_THAT(EntryTexts(ControlAt<QComboBox>(window, courseControl)), ElementsAre("Main", "Dessert"));
        EXPECT_EQ(ControlAt<QComboBox>(window, courseControl).currentText(), "Dessert");
        EXPECT_THAT(EntryTexts(ControlAt<QListWidget>(window, ingredientsControl)), ElementsAre("Plums"));
        Type(ControlAt(window, cookedControl), "3/4/2026");
        ChooseMenuItem(window, CMD_OK);
    });
    ViewItem(*ZEBItemDef::find(typeNamed("Recipe")), tart);
    EXPECT_THAT(FetchItem(tart)->getField(cookedField).toStdString(), testing::HasSubstr("26"));
}

TEST_F(Recipes, AReportTakesTheFieldsInTurnAndPutsEachIntoItsSection) {
    designRecipe();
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

    const auto report = FetchItem<AReportItem>(icons(reportsFolderNum, "Cookbook")[0].recNum);
    std::map<int, ZEBString> fromBottom;
    for (const AControlDefSubItem& control : report->controls) {
        const RecType type = report->findDefaultRecTypeForPointInSection(control.rect().center());
        if (control.fieldNum != 0)
            fromBottom[control.y] = *ZEBItemDef::find(type)->getFieldName(control.fieldNum);
        if (control.specialControlId == curPageNumberControlId) fromBottom[control.y] = "page";
    }
    QStringList fromTop;
    for (const auto& [y, name] : fromBottom) fromTop.prepend(name);
    EXPECT_THAT(fromTop, ElementsAre("page", "Title", "Serves", "What"));
}

}  // namespace
