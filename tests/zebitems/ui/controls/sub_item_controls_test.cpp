/*
 * Checks lists and combo boxes that edit the sub-records of an owner, here the phones of a person.
 * Their button or an opened entry brings up a sub window; what is entered there goes into the list
 * and the open owner at once, but into the database only when the owner is saved. Handlers for the
 * sub window must be registered before the action that opens it. Tests compare the list, the
 * record in memory and the stored record to tell these stages apart.
 */
#include <gmock/gmock.h>

#include "tests/support/form_fixture.h"
#include "zebitems/ui/controls/sub_item_combo_box.h"
#include "zebitems/ui/controls/sub_item_list.h"
#include "zebitems/ui/controls/type_combo_boxes.h"
#include "zebitems/ui/form/control_options.h"

using testing::ElementsAre;

namespace {

class SubItemControls : public FormTest {
protected:
    static constexpr FieldNum phonesField = 1;

    RecPtr<ZEBItem> addPerson(ControlType control, const QStringList& numbers) {
        // The check box in position 2 marks a phone as the default one of its person.
        const RecType phone = defineForm(
            "Phone", {entry("Number"),
                      {{.controlType = CONTROL_TYPE_CHECKBOX, .listSource = CHECK_BOX_DEFAULT_SUB_ITEM}}});
        auto person = NewItem(defineForm("Person", {arrayControl("Phones", phone, control)}));
        for (const ZEBString& number : numbers) addSubRecord(*person, phonesField, {number});
        EXPECT_EQ(person->save(), RC_OK);
        return person;
    }
    static QStringList storedNumbers(const ZEBRec& person) {
        QStringList numbers;
        // Fetched by number, so unsaved edits to the object passed in do not show. The pointer
        // needs a name: as a temporary in the loop header it could be gone before the loop body
        // runs.
        const auto stored = FetchItem(person.recNum);
        for (const ZEBSubRec& phone : *stored->arrayField(phonesField)) numbers << phone.field<ZEBString>(1);
        return numbers;
    }
    void enterNumber(const ZEBString& number) {
        // The number is captured by value because the handler runs after this function has
        // returned.
        ui.when<ZEBRecBrowse>(browseSubItemsTitle, [number](ZEBRecBrowse& window) {
            Type(ControlAt(window, 1), number);
            PressKey(window, Qt::Key_Return);
        });
    }
    static void openEntry(ZEBListBox& list, int index) {
        list.select(index);
        list.setFocus();
        PressKey(*list.window(), Qt::Key_Return);
    }
};

TEST_F(SubItemControls, PhonesAreAddedEditedAndDeletedAndStoredOnlyWithTheirOwner) {
    const auto person = addPerson(CONTROL_TYPE_SUBITEMLIST, {"111", "222"});
    // Starting from 111 and 222, it adds 333, turns 222 at position 1 into 202 and deletes 111 at
    // position 0, which leaves 202 and 333 in the list and the stored record untouched.
    const auto change = [&](ZEBSubItemList& list) {
        enterNumber("333");
        Click(ButtonOf(list));
        enterNumber("202");
        openEntry(list, 1);
        messages.expectMessage("delete", MSG_YES);
        ui.when(browseSubItemsTitle, [](ZEBFrameWindow& sub) { ChooseMenuItem(sub, CMD_DELETE); });
        openEntry(list, 0);
        EXPECT_THAT(EntryTexts(list), ElementsAre("202", "333"));
        EXPECT_THAT(storedNumbers(*person), ElementsAre("111", "222"));
    };

    const auto cancelled = open(*person);
    change(ControlAt<ZEBSubItemList>(*cancelled, 1));
    messages.expectMessage("save your changes", MSG_NO);
    PressKey(*cancelled, Qt::Key_Escape);
    EXPECT_TRUE(cancelled->isDismissed());
    // Answering no must also restore the person in memory. The second round opens the same object
    // and relies on finding 111 and 222 in it again.
    QStringList kept;
    for (const ZEBSubRec& phone : *person->arrayField(phonesField)) kept << phone.field<ZEBString>(1);
    EXPECT_THAT(kept, ElementsAre("111", "222"));
    EXPECT_THAT(storedNumbers(*person), ElementsAre("111", "222"));

    const auto saved = open(*person);
    change(ControlAt<ZEBSubItemList>(*saved, 1));
    PressKey(*saved, Qt::Key_S, Qt::ControlModifier);
    EXPECT_THAT(storedNumbers(*person), ElementsAre("202", "333"));
}

TEST_F(SubItemControls, TheDefaultMovesOnlyByMakingAnotherItemTheDefault) {
    const auto person = addPerson(CONTROL_TYPE_SUBITEMLIST, {});
    const auto window = open(*person);
    // The first phone becomes the default by itself, and unchecking it is refused with a message.
    // The second starts unchecked, and checking it moves the default, so number 2 is stored.
    // Either way the box ends up checked.
    for (const bool isFirst : {true, false}) {
        if (isFirst) messages.expectMessage("There must always be a default item.");
        ui.when<ZEBRecBrowse>(browseSubItemsTitle, [isFirst](ZEBRecBrowse& sub) {
            auto& box = ControlAt<QCheckBox>(sub, 2);
            EXPECT_EQ(box.isChecked(), isFirst);
            Click(box);
            EXPECT_TRUE(box.isChecked());
            SendCommand(&sub, CMD_OK);
        });
        Click(ButtonOf(ControlAt(*window, 1)));
    }
    ASSERT_EQ(window->save(), RC_OK);
    EXPECT_EQ(FetchItem(person->recNum)->arrayField(phonesField)->defaultRecNum(), 2u);
}

TEST_F(SubItemControls, TheComboBoxSortsInANewEntryWithoutSelectingIt) {
    const auto window = open(*addPerson(CONTROL_TYPE_SUBITEM_COMBOBOX, {"3", "1"}));
    auto& combo = ControlAt<ZEBSubItemComboBox>(*window, 1);
    enterNumber("2");
    Click(ButtonOf(combo));
    EXPECT_THAT(EntryTexts(combo), ElementsAre("1", "2", "3"));
    // The sort puts the new entry between the others, and the box must not select it or whatever
    // now stands in its place.
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_TRUE(window->hasRecChanged());
}

TEST_F(SubItemControls, ASubItemWindowOutlivesTheListAndRecordThatOpenedIt) {
    auto window = open(*addPerson(CONTROL_TYPE_SUBITEMLIST, {}));
    ui.when<ZEBRecBrowse>(browseSubItemsTitle, [&](ZEBRecBrowse& sub) {
        // Destroys the list and its window while the sub window is still open; saving there must
        // cope without an owner.
        window.reset();
        Type(ControlAt(sub, 1), "1");
        EXPECT_EQ(sub.save(), RC_OK);
    });
    // Both arguments are worked out before the command goes out, so the handler may destroy the
    // window while the command is still being carried out.
    SendCommandToParents(&ControlAt(*window, 1), WindowId(&ButtonOf(ControlAt(*window, 1))));
}

TEST_F(SubItemControls, ACompanionListIsEmptiedWhenWhatItDependsOnChanges) {
    const auto person = addPerson(CONTROL_TYPE_SUBITEMLIST, {"111"});
    const auto window = open(*person);
    auto& list = ControlAt<ZEBSubItemList>(*window, 1);
    // Holds a pointer to the list. Declared after the window, it is destroyed before the window
    // and the list in it.
    ZEBComboBoxWithSubItemList combo(InLayout(nullptr, 1), &list);
    // Must empty the visible list and the record's array together and mark the owner as changed,
    // or a save would miss it.
    combo.resetFieldArray();
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(person->arrayField(phonesField)->isEmpty());
    EXPECT_TRUE(window->hasRecChanged());
}

}  // namespace
