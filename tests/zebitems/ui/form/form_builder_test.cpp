/*
 * Checks how the control settings stored with a form become a working window. A test usually
 * defines a record type together with its form, opens a record in it and reaches the controls by
 * their position, counted from 1. It then types, clicks or moves the focus, and looks at the
 * stored record, the control numbers or the layout. Other tests build the view item by hand, to
 * feed in settings that defineForm would not produce or to show a view without any record.
 */
#include <gmock/gmock.h>

#include "tests/support/form_fixture.h"
#include "zebitems/model/item/field_ids.h"
#include "zebitems/ui/browse/item_windows.h"
#include "zebitems/ui/controls/custom_mle.h"
#include "zebitems/ui/controls/item_combo_box.h"
#include "zebitems/ui/controls/sub_item_list.h"
#include "zebitems/ui/form/control_options.h"
#include "zebitems/ui/form/form_address.h"
#include "zebprog/ui/view_window.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class FormBuilder : public FormTest {
protected:
    // Returns a placed copy, so the helpers that make controls can be nested directly inside it.
    static ViewControl at(QRect rect, ViewControl control) {
        control.settings.rect = rect;
        return control;
    }
    // The text serves as the control's name too. The default field type is left in place for
    // labels, buttons, boxes and other controls that the tests bind to no field type of their own.
    static ViewControl make(ControlType type, const ZEBString& text, FieldType bound = FIELD_TYPE_HEADER) {
        return {{.controlType = type, .name = text, .text = text, .boundType = bound}};
    }
};

// Puts 21 controls on one form and takes it through building, editing and saving, so that a
// control which disturbs its neighbours is noticed as well.
TEST_F(FormBuilder, EveryControlShowsEditsAndSavesItsField) {
    const RecType phone = defineForm("Phone", {entry("Number")});
    const RecType shop = defineForm("Shop", {entry("Name")});
    // The shop must exist before the form is opened, since the combo box offers stored records for
    // selection.
    const RecNum bakery = addRecord(shop, {ZEBString("Bakery")})->recNum;

    // The field stores the number of the chosen value counted from 1, so "Family" is saved as 2.
    ViewControl kind = make(CONTROL_TYPE_COMBOBOX, "Kind", FIELD_TYPE_INT);
    kind.values = {"Friend", "Family"};
    ViewControl shops = make(CONTROL_TYPE_DEFINEABLE_COMBOBOX, "Shop", FIELD_TYPE_RECNUM);
    shops.settings.linkedType = shop;
    ViewControl picture = make(CONTROL_TYPE_BITMAP, "folder.ico");
    ViewControl pictureButton = make(CONTROL_TYPE_GRAPHIC_PUSHBUTTON, "");
    // For this button the linked type holds a command instead of a record type, and the control
    // option holds the letter that appears as its mnemonic "&S".
    pictureButton.settings.linkedType = CMD_SHOW_LINKS;
    pictureButton.settings.controlOption = 'S';
    // The order matters: the first nine controls are bound to fields 1 to 9, so position and field
    // number agree in the checks below. Inserting a control among them shifts both.
    const RecType type = defineForm(
        "Everything",
        {
            at({90, 364, 190, 26}, entry("Name", FIELD_TYPE_STRING, lastNameFieldId)),
            at({90, 334, 100, 26}, entry("Born", FIELD_TYPE_DATE)),
            at({90, 304, 100, 26}, entry("Owes", FIELD_TYPE_MONEY)),
            at({10, 240, 270, 56}, make(CONTROL_TYPE_MULTI_LINE_ENTRY_FIELD, "Note", FIELD_TYPE_STRING)),
            at({10, 206, 130, 26}, kind),
            at({150, 206, 130, 26}, make(CONTROL_TYPE_CHECKBOX, "Favourite", FIELD_TYPE_INT)),
            at({10, 176, 130, 26}, make(CONTROL_TYPE_RADIOBUTTON, "Local", FIELD_TYPE_INT)),
            at({150, 176, 130, 26}, make(CONTROL_TYPE_RADIOBUTTONGROUP, "First", FIELD_TYPE_INT)),
            at({10, 122, 270, 26}, shops),
            at({300, 310, 280, 60}, arrayControl("Phones", phone)),
            at({300, 240, 280, 44}, arrayControl("Old phones", phone, CONTROL_TYPE_LISTBOX)),
            at({300, 186, 280, 26}, arrayControl("Faxes", phone, CONTROL_TYPE_SUBITEM_COMBOBOX)),
            at({300, 110, 280, 48}, make(CONTROL_TYPE_CUSTOM_MLE, "Person")),
            at({4, 4, 286, 110}, make(CONTROL_TYPE_GROUPBOX, "Group")),
            at({14, 60, 120, 22}, make(CONTROL_TYPE_TEXT, "Some text")),
            at({150, 60, 120, 22}, make(CONTROL_TYPE_DISPLAY_FIELD, "Displayed")),
            at({14, 16, 100, 28}, make(CONTROL_TYPE_PUSHBUTTON, "Pu~sh")),
            at({130, 14, 36, 36}, pictureButton),
            at({190, 14, 36, 36}, picture),
            at({296, 4, 290, 96}, make(CONTROL_TYPE_SECTIONBOX, "Section")),
            at({310, 30, 200, 26}, make(CONTROL_TYPE_PRINT_CHECKBOX, "Print this")),
        });
    const auto rec = addRecord(type, {ZEBString("Byron"), ZEBDate(10, 12, 1915)});
    const auto window = open(*rec);
    // The combo box fills itself in the background. Without the wait, "Bakery" might not be in the
    // list yet when it is chosen.
    ASSERT_TRUE(WaitUntil([&] { return !ControlAt<ZEBItemComboBox>(*window, 9).isLoading(); }));
    EXPECT_THAT(LayoutFaults(*window->curView()->viewWindow()), IsEmpty());
    EXPECT_EQ(ControlAt<QLineEdit>(*window, 1).text(), "Byron");
    // The stored text marks its mnemonic with "~", which has to become Qt's "&".
    EXPECT_EQ(ControlAt<QAbstractButton>(*window, 17).text(), "Pu&sh");
    EXPECT_EQ(ControlAt<QAbstractButton>(*window, 18).text(), "&S");
    // Loading values into the controls must not look like an edit by the user.
    EXPECT_FALSE(window->hasRecChanged());

    Type(ControlAt(*window, 1), "Lovelace");
    Type(ControlAt(*window, 2), ZEBDate(1, 2, 2003).text());
    Type(ControlAt(*window, 3), "12.50");
    Type(ControlAt(*window, 4), "Sums");
    Choose(*window, WindowId(&ControlAt(*window, 5)), "Family");
    // Check box, radio button and radio button group start out empty, and one click on any of them
    // stores 1.
    for (const int position : {6, 7, 8}) Click(ControlAt(*window, position));
    Choose(*window, WindowId(&ControlAt(*window, 9)), "Bakery");
    PressKey(*window, Qt::Key_S, Qt::ControlModifier);

    const auto stored = FetchItem(rec->recNum);
    EXPECT_EQ(stored->field<ZEBString>(1), "Lovelace");
    EXPECT_EQ(stored->field<ZEBDate>(2), ZEBDate(1, 2, 2003));
    EXPECT_EQ(stored->field<ZEBMoney>(3).value, 12.5);
    EXPECT_EQ(stored->field<ZEBString>(4), "Sums");
    EXPECT_EQ(stored->field<ZEBInt>(5), 2);
    for (const FieldNum field : {6, 7, 8}) EXPECT_EQ(stored->field<ZEBInt>(field), 1) << field;
    EXPECT_EQ(stored->field<ZEBInt>(9), bakery);
    // This control belongs to no field of its own. It shows the name from the field tagged
    // lastNameFieldId and must follow the edit of control 1.
    EXPECT_EQ(ControlAt<ZEBCustomMLE>(*window, 13).value(), "Lovelace");
}

// The deleted control takes no position: "Task" becomes control 1, "Phones" 2, "What" 3 and "Due"
// 4, although they were defined one place later.
TEST_F(FormBuilder, NumbersItsControlsAndFindsThem) {
    const RecType phone = defineForm("Phone", {entry("Number")});
    ViewControl due = entry("Due", FIELD_TYPE_DATE);
    due.settings.specialControlId = dateControlId;
    const auto viewItem = addForm("Task", {make(CONTROL_TYPE_TEXT, "Gone"), make(CONTROL_TYPE_TEXT, "Task"),
                                           arrayControl("Phones", phone), entry("What"), due});
    // A deleted control leaves a gap in the numbers of the others.
    ASSERT_EQ(viewItem->controls.at(1)->deleteRec(), RC_OK);
    ASSERT_EQ(viewItem->save(), RC_OK);

    const auto window = open(*NewItem(viewItem->defNum.asRecNum()));
    const AGeneralItemView& view = *AGeneralItemView::of(window->curView());
    std::vector<std::pair<int, int>> ids;
    for (const ControlDescriptor& row : view.controls()) ids.emplace_back(row.id, row.control->controlId());
    // A pair holds the first id of a row and the id of the control itself; the next row starts one
    // above that. "Task" runs from 5801 to 5803, the list "Phones" needs one id more, from 5804 to
    // 5807, and "What" continues at 5808.
    EXPECT_THAT(ids, ElementsAre(std::pair(5801, 5803), std::pair(5804, 5807), std::pair(5808, 5810),
                                 std::pair(5811, 5813)));
    // The first control is a mere text, so the focus goes to the list behind it.
    EXPECT_EQ(view.viewWindow()->firstFocus(), &ControlAt(*window, 2));
    EXPECT_EQ(view.findSubItemList(phone), view.control(2));
    EXPECT_EQ(view.findFirstControlGivenType(CONTROL_TYPE_ENTRY_FIELD), view.control(3));
    EXPECT_EQ(view.findFirstControlGivenType(CONTROL_TYPE_ENTRY_FIELD, FIELD_TYPE_DATE), view.control(4));
    EXPECT_EQ(view.findSpecialControl(dateControlId), view.control(4));
    EXPECT_EQ(view.findSpecialControl(cityControlId), nullptr);
    // None of these controls needs the event details handler, not even the one with a special id,
    // so none is installed.
    EXPECT_THAT(view.viewWindow()->browseHandlers.handlers(), IsEmpty());
}

TEST_F(FormBuilder, TabVisitsEachControlAndThenItsButton) {
    const RecType phone = defineForm("Phone", {entry("Number")});
    const auto window = open(*NewItem(
        defineForm("Card", {entry("Name"), make(CONTROL_TYPE_CUSTOM_MLE, "Person"),
                            make(CONTROL_TYPE_TEXT, "Text"), arrayControl("Phones", phone), entry("Note")})));
    ControlAt(*window, 1).setFocus();
    // From "Name", the focus goes to the button of control 2 and not to its text area, skips the
    // text at position 3, then visits the list, the list's button and finally "Note".
    const QWidget* stops[] = {&ButtonOf(ControlAt(*window, 2)), &ControlAt(*window, 4),
                              &ButtonOf(ControlAt(*window, 4)), &ControlAt(*window, 5)};
    for (const QWidget* stop : stops) {
        PressKey(*window, Qt::Key_Tab);
        EXPECT_EQ(WindowId(window->focusWidget()), WindowId(stop));
    }
}

// The first form has two controls that call for the handler and must still get a single one. The
// other three have one such control apiece: a frequency field, a date entry with an option set,
// and a button that searches on change.
TEST_F(FormBuilder, GivesAFormOneEventDetailsHandlerWhenAnyControlNeedsIt) {
    const auto special = [](FieldType type, SpecialControlId id) {
        ViewControl control = entry("Field", type);
        control.settings.specialControlId = id;
        return control;
    };
    const std::vector<ViewControl> forms[] = {
        {special(FIELD_TYPE_TIME, startTimeControlId), special(FIELD_TYPE_TIME, endTimeControlId)},
        {special(FIELD_TYPE_INT, frequencyControlId)},
        {{{.controlType = CONTROL_TYPE_ENTRY_FIELD, .controlOption = 1, .boundType = FIELD_TYPE_DATE}}},
        {{{.controlType = CONTROL_TYPE_PUSHBUTTON, .listSource = BUTTON_SEARCH_ON_CHANGE}}},
    };
    for (const auto& controls : forms) {
        const auto window = open(*NewItem(defineForm({}, controls)));
        // The pointer difference is the index of the form, which tells in a failure message which
        // of the four it was.
        EXPECT_EQ(window->curView()->viewWindow()->browseHandlers.handlers().size(), 1u) << &controls - forms;
    }
}

// The type has a single text field. The faults are, in order: an unknown control type, a control
// type that cannot be built, a field that does not exist, a check box on a text field, a sub item
// list on a text field, and a width of two thousand million.
TEST_F(FormBuilder, LeavesOutAControlThatMakesNoSense) {
    const RecType type = defineForm("Note", {entry("Text")});
    const QRect rect(10, 10, 100, 26);
    const ControlSettings faulty[] = {
        {.controlType = static_cast<ControlType>(99), .rect = rect},
        {.controlType = CONTROL_TYPE_PRINTERCOMBOBOX, .rect = rect},
        {.controlType = CONTROL_TYPE_ENTRY_FIELD, .rect = rect, .fieldNum = 40},
        {.controlType = CONTROL_TYPE_CHECKBOX, .rect = rect, .fieldNum = 1},
        {.controlType = CONTROL_TYPE_SUBITEMLIST, .rect = rect, .fieldNum = 1},
        {.controlType = CONTROL_TYPE_ENTRY_FIELD, .rect = {10, 10, 2'000'000'000, 26}, .fieldNum = 1},
    };
    for (const ControlSettings& settings : faulty) {
        SCOPED_TRACE(&settings - faulty);
        // The view takes ownership of the view item, so every round needs a new one.
        auto viewItem = NewItem<AItemViewItem>(itemViewType);
        viewItem->setSubItem(newItem, settings);
        // A sound control follows the faulty one, to show that the rest of the form still works.
        viewItem->setSubItem(newItem, {.controlType = CONTROL_TYPE_ENTRY_FIELD, .rect = rect, .fieldNum = 1});
        const auto rec = addRecord(type, {ZEBString("Before")});
        // One failed check is expected per round, and it has to be announced before the window is
        // built.
        messages.expectCheck("Control != NULL");
        const auto window =
            open(*rec, std::make_unique<AGeneralItemView>(&module, std::move(viewItem), rec->recDef()));

        // Unlike a deleted control, a control that could not be built keeps its position: number 1
        // is null and the sound control stays number 2.
        EXPECT_EQ(window->curView()->control(1), nullptr);
        EXPECT_EQ(window->curView()->viewWindow()->firstFocus(), &ControlAt(*window, 2));
        Type(ControlAt(*window, 2), "After");
        EXPECT_EQ(window->save(), RC_OK);
        EXPECT_EQ(FetchItem(rec->recNum)->field<ZEBString>(1), "After");
    }
}

// The first entry begins 20 pixels from the left edge, and the second 20 pixels after the end of
// the first (20 + 220 = 240, against 260). Neither gap holds a heading, so the builder has to move
// things without letting them overlap or change their vertical order.
TEST_F(FormBuilder, MakesRoomForHeadingsThatTheDesignerLeftNoneFor) {
    const RecType phone = defineForm("Phone", {entry("Number")});
    const auto window =
        open(*NewItem(defineForm("Tight", {
                                              at({20, 200, 220, 26}, entry("At the very edge")),
                                              at({260, 200, 220, 26}, entry("Close beside it")),
                                              at({20, 300, 220, 96}, arrayControl("On top", phone)),
                                          })));
    EXPECT_THAT(LayoutFaults(*window->curView()->viewWindow()), IsEmpty());
    // Stored geometry counts from the bottom.
    EXPECT_LT(ControlAt(*window, 3).y(), ControlAt(*window, 1).y());
}

TEST_F(FormBuilder, PreviewsAnUnsavedViewInsideAnyWidget) {
    auto viewItem = NewItem<AItemViewItem>(itemViewType);
    viewItem->setSubItem(newItem, at({80, 10, 100, 26}, entry("Name")).settings);
    viewItem->setSubItem(newItem, at({10, 50, 170, 60}, arrayControl("List", 0)).settings);
    QWidget parent;
    parent.show();
    // There is neither a record definition nor a saved view behind this preview, and the list is
    // linked to type 0. Building it must cope with both.
    AGeneralItemView view(&module, std::move(viewItem), nullptr);
    ZEBViewWindow* preview = view.createPreview(&parent);

    EXPECT_TRUE(view.control(1)->controlWindow()->isVisible());
    EXPECT_THAT(LayoutFaults(*preview), IsEmpty());
    // The list's button would normally open a record window; in a preview it must do nothing.
    Click(ButtonOf(*view.control(2)->controlWindow()));
    EXPECT_THAT(ZEBFrameWindow::openWindows(), IsEmpty());
}

// The address text is gathered from two forms: the owner's name comes first, then the address
// fields in the sub window, then the country from the owner's form. The owner's name and job are
// found by their field ids, the other parts by their special control ids.
TEST_F(FormBuilder, AnAddressFormGivesItsTextAsTypedWithTheOwnersName) {
    const auto part = [](ControlType type, SpecialControlId id) {
        return ViewControl{{.controlType = type,
                            .specialControlId = id,
                            .boundType = type == CONTROL_TYPE_CHECKBOX ? FIELD_TYPE_INT : FIELD_TYPE_STRING}};
    };
    const RecType address =
        defineForm("Address", {part(CONTROL_TYPE_MULTI_LINE_ENTRY_FIELD, addressControlId),
                               part(CONTROL_TYPE_ENTRY_FIELD, cityControlId),
                               part(CONTROL_TYPE_CHECKBOX, addJobTitleControlId)});
    const RecType person = defineForm(
        "Person",
        {entry("Name", FIELD_TYPE_STRING, lastNameFieldId), entry("Job", FIELD_TYPE_STRING, jobTitleFieldId),
         part(CONTROL_TYPE_ENTRY_FIELD, countryControlId), arrayControl("Addresses", address)});
    const auto window =
        open(*addRecord(person, {ZEBString("Byron"), ZEBString("Poet"), ZEBString("Greece")}));
    ui.when<ZEBRecBrowse>(browseSubItemsTitle, [](ZEBRecBrowse& sub) {
        Type(ControlAt(sub, 1), "1 Quay");
        Type(ControlAt(sub, 2), "Patras");
        // Nothing has been saved at this point, so the text must come from what the controls
        // currently hold.
        EXPECT_EQ(MakeAddressText(*sub.curView()), "Byron\n1 Quay\nPatras\nGreece");
        // Ticking the box puts the job title between the name and the address.
        Click(ControlAt(sub, 3));
        EXPECT_EQ(MakeAddressText(*sub.curView()), "Byron\nPoet\n1 Quay\nPatras\nGreece");
    });
    Click(ButtonOf(ControlAt(*window, 4)));
    // Taken from the person's own form, the text has no owner to name, which leaves the country.
    EXPECT_EQ(MakeAddressText(*window->curView()), "Greece");
}

}  // namespace
