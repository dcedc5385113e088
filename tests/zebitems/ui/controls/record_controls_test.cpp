/*
 * Checks form controls against the record they show: text boxes with an edit button, push buttons,
 * display fields, check boxes and combo boxes. Each test describes a form in code, opens a record
 * in it, acts as the user would and compares the controls, the changed state or the stored field.
 * Controls are addressed by their position in the form, counting from 1. Functions and value lists
 * are attached after addForm, so the form must be saved again before a window is opened on it.
 */
#include <gmock/gmock.h>

#include "tests/support/form_fixture.h"
#include "zebitems/model/item/field_ids.h"
#include "zebitems/model/view/control_ids.h"
#include "zebitems/ui/controls/custom_mle.h"
#include "zebitems/ui/controls/display_field.h"
#include "zebitems/ui/form/control_options.h"
#include "zebprog/ui/combo_box.h"

using testing::ElementsAre;

namespace {

using RecordControls = FormTest;

TEST_F(RecordControls, TheNameBoxFollowsWhatItsEditButtonChanges) {
    const auto names = addForm("Person", {entry("Name", FIELD_TYPE_STRING, lastNameFieldId),
                                          entry("Job", FIELD_TYPE_STRING, jobTitleFieldId),
                                          entry("Business", FIELD_TYPE_STRING, businessNameFieldId)});
    const auto rec = addRecord(names->defNum.asRecNum(), {ZEBString("Byron"), {}, ZEBString("Verse Ltd")});
    // A second form for the same record type, showing just the combined box; its button opens the
    // first form on the same record.
    const auto card = addForm("Card", {{{.controlType = CONTROL_TYPE_CUSTOM_MLE}}}, rec->recType());
    card->controls.at(1)->functionOptions = {showSubViewFunction, {.viewNum = names->recNum}};
    ASSERT_EQ(card->save(), RC_OK);

    const auto window = open(*rec, LoadItemView(card->recNum, rec->recDef()));
    auto& box = ControlAt<ZEBCustomMLE>(*window, 1);
    // Each filled field gives one line. The empty job leaves no blank line, and once filled it
    // goes between the other two.
    EXPECT_EQ(box.value(), "Byron\nVerse Ltd");
    ui.when<ZEBRecBrowse>(viewItemTitle, [](ZEBRecBrowse& sub) {
        Type(ControlAt(sub, 2), "Poet");
        PressKey(sub, Qt::Key_Return);
    });
    Click(ButtonOf(box));
    EXPECT_EQ(box.value(), "Byron\nPoet\nVerse Ltd");
    // The edit was made in the sub window, yet it belongs to this window's record, which must now
    // count as unsaved.
    EXPECT_TRUE(window->hasRecChanged());
}

TEST_F(RecordControls, AButtonRunsItsFunctionAndTakesTheFocusUnlessToldNotTo) {
    const RecType note = defineForm("Note", {entry("Text")});
    for (const bool leavesFocus : {false, true}) {
        const auto form = addForm({}, {entry("Name"),
                                       {{.controlType = CONTROL_TYPE_PUSHBUTTON,
                                         .listSource = leavesFocus ? BUTTON_LEAVES_FOCUS : 0}}});
        form->controls.at(2)->functionOptions = {viewItemFunction, {.recType = note}};
        ASSERT_EQ(form->save(), RC_OK);
        const auto window = open(*NewItem(form->defNum.asRecNum()));
        // Runs while the opened window is up and moves the focus to the name. Afterwards an
        // ordinary button takes it back, so control 2 has it, while one with BUTTON_LEAVES_FOCUS
        // lets control 1 keep it.
        ui.when("View Item - New Note", [&](ZEBFrameWindow&) { ControlAt(*window, 1).setFocus(); });
        Click(ControlAt(*window, 2));
        EXPECT_EQ(window->focusWidget(), &ControlAt(*window, leavesFocus ? 1 : 2));
    }
}

TEST_F(RecordControls, OnARecordThatIsOnlyShownWhatWouldChangeItIsLockedUntilItIsUndeleted) {
    const RecType phone = defineForm("Phone", {entry("Number")});
    const auto form = addForm("Person", {arrayControl("Phones", phone, CONTROL_TYPE_SUBITEM_COMBOBOX),
                                         {{.controlType = CONTROL_TYPE_CUSTOM_MLE}},
                                         {{.controlType = CONTROL_TYPE_CUSTOM_MLE}},
                                         {{.controlType = CONTROL_TYPE_PUSHBUTTON, .text = "Open"}},
                                         {{.controlType = CONTROL_TYPE_PUSHBUTTON, .text = "New Note"}},
                                         {{.controlType = CONTROL_TYPE_CHECKBOX,
                                           .text = "Remind",
                                           .specialControlId = showRemindersControlId,
                                           .boundType = FIELD_TYPE_INT}}});
    const ZEBFunctionOptions functions[] = {{addSubRecFunction, {.additionalInfo = 1}},
                                            {showSubViewFunction, {.viewNum = form->recNum}},
                                            {viewItemFunction, {.recType = phone}},
                                            {addLinkToNewRecFunction, {.additionalInfo = phone}}};
    // Control 1, the phone list, gets no function, so the four functions go to controls 2 to 5 in
    // the order of the array.
    for (int position = 2; const ZEBFunctionOptions& function : functions) {
        form->controls.at(position++)->functionOptions = function;
    }
    ASSERT_EQ(form->save(), RC_OK);
    const auto rec = addRecord(form->defNum.asRecNum());
    // Deleted before it is opened, so that the window starts out only showing it.
    ASSERT_EQ(rec->deleteRec(), RC_OK);
    const auto window = open(*rec);

    // Expected locks: whatever adds a sub-record or a linked record is locked, while viewing stays
    // possible. The phone list itself can still be browsed although its own button is locked, and
    // the reminder check box stays usable despite its integer binding.
    const struct {
        QWidget& widget;
        bool lockedWithTheRecord;
    } controls[] = {
        {ControlAt(*window, 1), false},          {ButtonOf(ControlAt(*window, 1)), true},
        {ButtonOf(ControlAt(*window, 2)), true}, {ButtonOf(ControlAt(*window, 3)), false},
        {ControlAt(*window, 4), false},          {ControlAt(*window, 5), true},
        {ControlAt(*window, 6), false},
    };
    // The order matters: the window starts on the deleted record, and the second pass undeletes
    // that same record and expects every control to be enabled.
    for (const bool deleted : {true, false}) {
        if (!deleted) Click(*window, CMD_UNDELETE);
        for (const auto& [widget, lockedWithTheRecord] : controls) {
            EXPECT_EQ(widget.isEnabled(), !(deleted && lockedWithTheRecord))
                << WindowId(&widget) << (deleted ? " on the deleted record" : " once undeleted");
        }
    }
}

TEST_F(RecordControls, ADisplayFieldNamesTheLinkedRecordOfItsFirstTypeOrElseItsSecond) {
    const auto person = addRecord(defineForm("Person", {entry("Name")}), {ZEBString("Byron")});
    const auto shop = addRecord(defineForm("Shop", {entry("Name")}), {ZEBString("Bakery")});
    const auto rec =
        NewItem(defineForm("Action", {{{.controlType = CONTROL_TYPE_DISPLAY_FIELD,
                                        .text = "Designed",
                                        .linkedType = person->recType(),
                                        .controlOption = shop->recType(),
                                        .specialControlId = dataStringControlId}},
                                      {{.controlType = CONTROL_TYPE_DISPLAY_FIELD, .text = "Fixed"}}}));
    const auto window = open(*rec);
    EXPECT_EQ(ControlAt<QLabel>(*window, 1).text(), "");
    // Linking the shop first leaves no person to find, so the second type is used and the text is
    // "Relates To: Bakery". Once the person is linked too, the first type wins and it becomes
    // "Relates To: Byron".
    for (const ZEBItem* linked : {shop.get(), person.get()}) {
        rec->addLink(linked->recNum);
        // The link is added to the record behind the window's back, so the window has to be told
        // to display it again.
        window->displayRec();
        EXPECT_EQ(ControlAt<QLabel>(*window, 1).text(), "Relates To: " + linked->dataString());
    }
    EXPECT_EQ(ControlAt<QLabel>(*window, 2).text(), "Fixed");

    // A value that is no record is a fault of the form, which is told; the field then relates to nothing.
    ZEBString notARecord("Byron");
    for (const int control : {1, 2}) {
        // Each round raises one check of its own, so the expectation is set anew for each control.
        messages.expectCheck("FieldType == 0");
        ControlAt<ZEBDisplayField>(*window, control).setGeneralValue(notARecord);
    }
    EXPECT_EQ(ControlAt<QLabel>(*window, 1).text(), "");
    EXPECT_EQ(ControlAt<QLabel>(*window, 2).text(), "Fixed");
}

TEST_F(RecordControls, CheckBoxesThatShareAFieldChangeOnlyTheirOwnBits) {
    const auto box = [](int mask, int options) {
        // For a check box linkedType holds the bit mask, and listSource the options.
        return ViewControl{{.controlType = CONTROL_TYPE_CHECKBOX,
                            .listSource = options,
                            .linkedType = mask,
                            .boundType = FIELD_TYPE_INT}};
    };
    // 0x42 is 0x40 plus 0x2. The first click sets 0x1, giving 0x43. The second box is inverted, so
    // it starts unchecked and checking it clears 0x2, giving 0x41. Bit 0x40 belongs to neither box
    // and must survive.
    const auto rec =
        addRecord(defineForm("Flags", {box(0x1, 0), box(0x2, CHECK_BOX_INVERTED)}), {ZEBInt(0x42)});
    const auto window = open(*rec);
    Click(ControlAt(*window, 1));
    Click(ControlAt(*window, 2));
    ASSERT_EQ(window->save(), RC_OK);
    EXPECT_EQ(rec->field<ZEBInt>(1), 0x41);
}

TEST_F(RecordControls, TheTypeComboBoxFillsItsFieldList) {
    const RecType note = defineForm("Note", {entry("Title"), entry("Text")});
    defineForm("Shop", {entry("Name")});
    // The field list comes before the type box that fills it, so its stored value can be shown
    // only once the type is known as well.
    const RecType type = defineForm("Condition", {{{.controlType = CONTROL_TYPE_COMBOBOX,
                                                    .specialControlId = fieldNameControlId,
                                                    .boundType = FIELD_TYPE_INT}},
                                                  {{.controlType = CONTROL_TYPE_COMBOBOX,
                                                    .listSource = LIST_SOURCE_TYPES_WITH_FIELDS,
                                                    .specialControlId = typeListControlId,
                                                    .boundType = FIELD_TYPE_INT}}});
    const auto window = open(*addRecord(type, {ZEBInt(2), ZEBInt(note)}));
    auto& fields = ControlAt<ZEBComboBox>(*window, 1);
    // The record holds field 2 of Note, which is "Text". Filling the list to show it must not
    // count as a change.
    EXPECT_EQ(fields.currentText(), "Text");
    EXPECT_FALSE(window->hasRecChanged());

    Choose(*window, WindowId(&ControlAt(*window, 2)), "Shop");
    EXPECT_THAT(EntryTexts(fields), ElementsAre("<Any Field>", "Name"));
    // Shop has a single field, so the old field number 2 has no entry there and the selection ends
    // on "<Any Field>".
    EXPECT_EQ(fields.currentIndex(), 0);
}

TEST_F(RecordControls, ANewRecordStartsWithItsValueListsDefault) {
    const auto form = addForm("Task", {{{.controlType = CONTROL_TYPE_COMBOBOX, .boundType = FIELD_TYPE_INT},
                                        {"Low", "High", "Urgent"}}});
    auto& values = form->controls.at(1)->values;
    // The second value, "High", gets a handle of its own and becomes the default, so a new record
    // must store 20 and not 2.
    values.at(2)->handle = 20;
    values.setDefaultRecNum(2);
    ASSERT_EQ(form->save(), RC_OK);

    const auto window = open(*NewItem(form->defNum.asRecNum()));
    // Position 2 counts from 0 and is "Urgent"; with no handle set, it goes by its number in the
    // list, 3.
    EXPECT_EQ(ControlAt<ZEBComboBox>(*window, 1).handleAt(2), 3u);
    ASSERT_EQ(window->save(), RC_OK);
    EXPECT_EQ(window->curRec()->field<ZEBInt>(1), 20);
}

}  // namespace
