/*
 * Exercises the editor from the opened window down to the stored records. Each test opens a design
 * through its function, changes it with Editor calls, saves, and then reads the type definition,
 * view or folder icons afresh, or opens a record in the resulting form. Questions and complaints
 * are announced to messages before the step that raises them. Most steps run inside a callback
 * while the design window is up, so local variables carry results out to the checks that follow.
 */
#include "tests/support/loaded_modules.h"
#include "tests/zebdesign/design_fixture.h"
#include "zebitems/entry_points.h"
#include "zebitems/ui/function/function_combo_box.h"
#include "zebprog/ui/view_window.h"

namespace {

using testing::IsEmpty;
using Designing = WithEditor<WithStarterData<FormTest>>;

constexpr auto saveQuestion = "save your changes";
constexpr FieldNum noteSubjectField = 1;
constexpr FieldNum noteTextField = 3;

// Returns a copy, read anew at each call. A copy kept across a save would still show the field as
// it was before. Type and field must both exist, since both lookups are dereferenced unchecked.
FieldDef FieldOf(RecType type, FieldNum number) {
    return *ZEBItemDef::find(type)->fieldDef(number);
}

TEST_F(Designing, LookingAtEveryStarterFormAndReportAndSavingItChangesNothing) {
    std::vector<RecPtr<ZEBItem>> before;
    // Every record is held as it is before the editor opens. If a save writes one of them later,
    // the held copy turns stale, which is what the loop at the end looks for.
    for (const auto& rec : ZEBItemDef::find(anyType)->records()) before.push_back(Hold(rec.get()));

    const auto lookAtAll = [](const Editor& editor) {
        // The chooser's first entry is left out; each of the others must become the window's
        // subtitle once it is chosen.
        const QStringList names = EntryTexts(Control<QComboBox>(editor.window, DESIGN_CHOOSER_ID)).mid(1);
        for (const ZEBString& name : names) {
            Choose(editor.window, DESIGN_CHOOSER_ID, name);
            EXPECT_EQ(editor.window.subTitle(), name);
            // Making each control current brings up its settings. A setting that altered its value
            // merely by being shown would be stored by the save that follows.
            for (int row = 0; row < editor.list().count(); ++row) editor.list().setCurrentRow(row);
            editor.save();
        }
        editor.close();
    };
    run({browseViewsFunction, {.itemCmd = firstItem}}, "Design Form", lookAtAll);
    run({designReportsFunction, {.itemCmd = firstOrNewItem}}, "Design Report", lookAtAll);

    for (const auto& rec : before) EXPECT_FALSE(rec->isStale()) << rec->recNum;
    // Staleness cannot reveal a record that was added. The last held record's number equals the
    // count of records, so one addition would make numRecs larger by one.
    EXPECT_EQ(before.back()->numRecs(), before.back()->recNum);
}

TEST_F(Designing, ResizingAStarterFormLeavesTheFieldsOfItsTypeAlone) {
    // Flattens the fields of all types into one list of texts, each led by its type, so that a
    // difference names the type and field concerned.
    const auto allFields = [] {
        QStringList fields;
        for (const auto& def : ZEBItemDef::find(itemDefType)->records()) {
            for (const auto& field : dynamic_cast<AItemDefItem&>(*def).fieldDefs)
                fields << def->dataString() + ": " + field.dataString();
        }
        return fields;
    };
    const QStringList before = allFields();
    run({browseViewsFunction, {.itemCmd = firstItem}}, "Design Form", [](const Editor& editor) {
        for (const ZEBString& name :
             EntryTexts(Control<QComboBox>(editor.window, DESIGN_CHOOSER_ID)).mid(1)) {
            Choose(editor.window, DESIGN_CHOOSER_ID, name);
            editor.type("Width", "900");
            editor.save();
        }
        editor.close();
    });
    EXPECT_THAT(allFields(), testing::ContainerEq(before));
}

// A design opened while another is up, as from a second folder window, ends first and must not unload the
// module that the first still runs in.
TEST_F(Designing, TheModuleStaysLoadedUntilTheOutermostDesignEnds) {
    // If the inner design never opened, the module would still be loaded and the outer window
    // still visible, and those checks would pass. The flag rules that out.
    bool innerRan = false;
    designView(viewOf("Note"), [&](const Editor& outer) {
        designView(viewOf("Action"), [&](const Editor& inner) {
            innerRan = true;
            inner.close();
        });
        EXPECT_TRUE(IsModuleLoaded(designModuleName));
        EXPECT_TRUE(outer.window.isVisible());
        outer.close();
    });
    EXPECT_TRUE(innerRan);
    EXPECT_FALSE(IsModuleLoaded(designModuleName));
}

TEST_F(Designing, EachDesignLoadsTheModuleAfreshAndWhatItStoredOutlivesIt) {
    // Holds the label to look for next. The first round selects \"Subject\" and renames it to
    // \"Topic\"; the second selects \"Topic\" and makes it \"Heading\". The second round therefore
    // finds its control only if the first one was stored.
    ZEBString before = "Subject";
    for (const char* label : {"Topic", "Heading"}) {
        designView(viewOf("Note"), [&](const Editor& editor) {
            EXPECT_TRUE(IsModuleLoaded(designModuleName));
            editor.select(std::exchange(before, label));
            editor.type("Label", label);
            editor.saveAndClose();
        });
        EXPECT_FALSE(IsModuleLoaded(designModuleName)) << label;
        const auto rec = NewItem(typeNamed("Note"));
        // Read while the module is unloaded, so the form works from stored data alone.
        EXPECT_EQ(ControlAt<QLabel>(*open(*rec), 1).text(), label);
    }
}

TEST_F(Designing, EveryKindOfControlFindsAFreePlaceInAFormThatWorks) {
    // View number 0 opens a new form instead of a stored one.
    designView(0, [](const Editor& editor) {
        editor.type("Name", "Everything");
        for (const QAction* offer : editor.offers()) {
            editor.add(offer->text());
            // A control that shows records of another type cannot be saved until that type is
            // chosen. The label of the setting differs between the kinds of list, hence the second
            // lookup.
            if (editor.has("Design a New Type..."))
                editor.choose(editor.has("Lists") ? "Lists" : "Sub-records", "Phone");
        }
        editor.saveAndClose();
    });
    const auto rec = NewItem(typeNamed("Everything"));
    const auto window = open(*rec);
    EXPECT_THAT(LayoutFaults(*window->curView()->viewWindow()), IsEmpty());
}

TEST_F(Designing, AControlIsPickedInThePreviewAndMovesAndGoesWithItsLabel) {
    designView(viewOf("Note"), [](const Editor& editor) {
        editor.select("Date");
        // Five units inside the corner of the Date control, read while that control is selected
        // because the position settings belong to the selection.
        const QPoint onDate(editor.number("From the left") + 5, editor.number("From the top") + 5);
        // Moves the selection away first. Otherwise Date would still be selected and the checks
        // below would pass without the click having done anything.
        editor.select("Subject");
        QTest::mouseClick(&Control(editor.window, DESIGN_PREVIEW_ID), Qt::LeftButton, {}, onDate);
        EXPECT_EQ(editor.setting<QLineEdit>("Label").text(), "Date");
        EXPECT_TRUE(editor.has("Starts with"));

        Click(editor.window, CMD_CONTROL_EARLIER);
        // Still being typed when the form is saved, and beyond the form's edge.
        editor.type("From the top", "400");
        editor.save();
        editor.select("Subject");
        EXPECT_FALSE(editor.has("Starts with"));
        Click(editor.window, CMD_REMOVE_CONTROL);
        editor.saveAndClose();
    });

    const auto rec = NewItem(typeNamed("Note"));
    const auto window = open(*rec);
    // Removing the subject takes its label along. The count is asserted because the lines below
    // reach for controls by position.
    ASSERT_EQ(window->curView()->numControls(), 3);
    EXPECT_EQ(ControlAt<QLabel>(*window, 1).text(), "Date");
    // The label must stand level with its entry, which shows that the move to 400 took both of
    // them.
    EXPECT_EQ(ControlAt(*window, 1).y(), ControlAt<QLineEdit>(*window, 2).y());
    // The line that the subject stood on has closed up.
    EXPECT_NEAR(ControlAt(*window, 2).y(), 400 - 28, 3);
    EXPECT_THAT(LayoutFaults(*window->curView()->viewWindow()), IsEmpty());
}

TEST_F(Designing, AFieldIsRenamedRetypedOnlyWithConsentAndBroughtBackWithItsValues) {
    const RecType note = typeNamed("Note");
    // The second field is left empty; the third holds the text that must survive the removal and
    // return of its field.
    const RecNum kept = addRecord(note, {ZEBString("Plan"), {}, ZEBString("Sow in May")})->recNum;
    designView(viewOf("Note"), [&](const Editor& editor) {
        editor.select("Subject");
        editor.type("Field's name", "Topic");
        editor.choose("Holds", "A date");
        // The question comes up at the save, not at the choice, so it is announced just before
        // saving.
        messages.expectMessage("what 'Topic' holds", MSG_NO);
        editor.save();
        // The refusal stops the whole save: the new name, which needed no consent, is not stored
        // either.
        EXPECT_EQ(FieldOf(note, noteSubjectField).name, "Subject");

        // Back to the stored kind of value, so the next save has nothing to ask and the pending
        // rename goes through.
        editor.choose("Holds", "Text");
        editor.select("Text");
        Click(editor.window, CMD_REMOVE_CONTROL);
        editor.save();
        EXPECT_EQ(FieldOf(note, noteSubjectField).name, "Topic");
        // Removing the control marks its field as retired but keeps its definition, and with it
        // the number under which the records store their values.
        EXPECT_TRUE(FieldOf(note, noteTextField).retired);

        editor.add("Long Text");
        editor.choose("Field", "Text (removed)");
        editor.saveAndClose();
    });
    EXPECT_FALSE(FieldOf(note, noteTextField).retired);
    // Still three fields: choosing the removed field revives number 3 instead of adding a fourth.
    EXPECT_EQ(ZEBItemDef::find(note)->numFields(), noteTextField);
    EXPECT_EQ(FetchItem(kept)->getField(noteTextField), "Sow in May");
}

TEST_F(Designing, AFurtherFormOfATypeGetsOnlyADesignIconAndKeepsItsButtonAndColumns) {
    constexpr int functionList = 7012;
    constexpr int headingEntry = 5444;
    constexpr int fieldList = 5446;
    const RecNum ownView = viewOf("Note");
    designView(0, [&](const Editor& editor) {
        editor.type("Name", "Brief Note");
        editor.choose("Record type", "Note");
        editor.add("Text");
        editor.choose("Field", "Subject");
        editor.add("Button");
        // Clicking the button opens this window, so its handler has to be in place before the
        // click. The same holds for the column window further down.
        ui.when("Button Function", [](ZEBFrameWindow& window) {
            Choose(window, functionList, "Browse Items");
            Choose(window, OPTION_TYPE, "Business");
            Click(window, CMD_OK);
        });
        Click(editor.setting("Runs"));
        editor.add("List of Linked Records");
        editor.choose("Type", "Individual");
        ui.when("View Item", [](ZEBFrameWindow& window) {
            Type(window, headingEntry, "Who");
            Choose(window, fieldList, "Last Name");
            ChooseMenuItem(window, CMD_OK);
        });
        Click(editor.setting("Add..."));
        editor.saveAndClose();
    });
    // This global pointer must be null again once the design is over, after the nested window for
    // a column has been used.
    EXPECT_EQ(CurControlDefSubItem, nullptr);
    // The further form must neither replace the type's own view nor earn a second icon for new
    // items.
    EXPECT_EQ(viewOf("Note"), ownView);
    EXPECT_EQ(icons(newItemFolderNum, "Note").size(), 1u);

    // The second form is reachable only through its design icon, whose options carry its view
    // number.
    const auto view = FetchItem<AItemViewItem>(icons(designFolderNum, "Brief Note").at(0).viewNum);
    // Controls count from 1 in the order they were added: the label and entry of the text, then
    // the button, then the list.
    EXPECT_EQ(view->controls.at(1)->text, "Subject");
    EXPECT_EQ(view->controls.at(2)->fieldNum, noteSubjectField);
    EXPECT_EQ(view->controls.at(3)->functionOptions.functionId, browseItemsFunction);
    EXPECT_EQ(view->controls.at(3)->functionOptions.recType, typeNamed("Business"));
    const auto& column = *view->controls.at(4)->columns.at(1);
    EXPECT_EQ(column.heading, "Who");
    // A column's field number belongs to the type that the list shows, so it is resolved through
    // Individual and not through Note.
    EXPECT_EQ(FieldOf(typeNamed("Individual"), column.fieldNum).name, "Last Name");
}

TEST_F(Designing, ChangesAreDroppedOnlyWhenTheUserSaysSo) {
    const RecNum noteView = viewOf("Note");
    // Held before the changes, to prove at the end that none of the dropped ones reached the
    // stored form.
    const auto stored = FetchItem(noteView);
    run({browseViewsFunction, {.itemCmd = lastItem}}, "Design Form", [&](const Editor& editor) {
        Choose(editor.window, DESIGN_CHOOSER_ID, "Note");
        editor.add("Date");
        messages.expectMessage(saveQuestion, MSG_CANCEL);
        EXPECT_FALSE(editor.window.requestClose());
        messages.expectMessage(saveQuestion, MSG_CANCEL);
        Choose(editor.window, DESIGN_CHOOSER_ID, "Phone");
        // Cancel must also put the chooser back. Otherwise it would name a form other than the one
        // being edited.
        EXPECT_EQ(Control<QComboBox>(editor.window, DESIGN_CHOOSER_ID).currentText(), "Note");
        messages.expectMessage(saveQuestion, MSG_NO);
        Choose(editor.window, DESIGN_CHOOSER_ID, "<New Form>");

        // Yes does not close a form that cannot be saved.
        editor.add("Sub-Record List", "Parts");
        // Each row gets one step further. A blank name is refused at once, \"note\" collides with
        // Note because case does not count, and \"Kit\" is accepted as a name, so that the list
        // without a type is what stops the save.
        const struct {
            const char* name;
            const char* complaint;
        } faults[] = {{" ", "Enter a name"}, {"note", "already a type"}, {"Kit", "'Parts' needs"}};
        for (const auto& [name, complaint] : faults) {
            // Name is a setting of the form as a whole, while the new list is what was selected
            // last.
            editor.select("The whole form");
            editor.type("Name", name);
            // Two messages per attempt: the question, answered with Yes, and then the complaint
            // from the save it started.
            messages.expectMessage(saveQuestion, MSG_YES);
            messages.expectMessage(complaint);
            EXPECT_FALSE(editor.window.requestClose()) << name;
        }
        // No select comes first, so this setting must be on show after the complaint about
        // 'Parts'.
        editor.choose("Sub-records", "Code");
        messages.expectMessage(saveQuestion, MSG_YES);
        EXPECT_TRUE(editor.window.requestClose());
    });
    EXPECT_FALSE(stored->isStale());
    EXPECT_NE(typeNamed("Kit"), 0u);

    messages.expectMessage("does not exist");
    // The number is that of an existing record, but a folder and not a view. It has to be refused
    // with a message.
    ZEBFunctionOptions(designViewFunction, {.viewNum = mainFolderNum})
        .executeFunction(nullptr, nullptr, nullptr);
}

TEST_F(Designing, WhenAnIconFindsNoRoomNothingIsStoredAndTheSaveCanBeRepeated) {
    // Every place in the data folder is taken, so the new type's icon cannot be added there.
    const auto data = FetchItem<AFolder>(dataFolderNum);
    while (data->icons.count() < ZEBRecArray::maxCount) data->icons.addNew();
    ASSERT_EQ(data->save(), RC_OK);
    // Counted after the filled folder is saved, so that any difference comes from the editor.
    const RecNum countBefore = data->numRecs();

    designView(0, [&](const Editor& editor) {
        editor.type("Name", "Plant");
        editor.add("Text", "Species");
        messages.expectMessage("255");
        editor.save();
        // The refused save must leave nothing half done: no new record of any type, and no icon in
        // a folder that did have room.
        EXPECT_EQ(data->numRecs(), countBefore);
        EXPECT_THAT(icons(designFolderNum, "Plant"), IsEmpty());

        // Positions count from 1, so maxCount is also the position of the last icon. Destroying it
        // frees exactly one place.
        data->icons.destroyItem(*data->icons.at(ZEBRecArray::maxCount));
        ASSERT_EQ(data->save(), RC_OK);
        editor.saveAndClose();
    });
    EXPECT_EQ(icons(newItemFolderNum, "Plant").size(), 1u);
    // One field shows that the repeated save did not add the field of the failed attempt a second
    // time.
    EXPECT_EQ(ZEBItemDef::find(typeNamed("Plant"))->numFields(), 1);
    EXPECT_EQ(FieldOf(typeNamed("Plant"), 1).name, "Species");
}

}  // namespace
