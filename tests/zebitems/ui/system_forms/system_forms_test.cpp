#include "zebitems/ui/system_forms/system_forms.h"

#include <gmock/gmock.h>

#include "tests/support/form_fixture.h"
#include "zebitems/model/folder/folder.h"
#include "zebitems/model/index/index_item.h"
#include "zebitems/ui/browse/item_windows.h"
#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/dialog_pane.h"
#include "zebprog/ui/view_window.h"

using testing::ElementsAre;

namespace {

class SystemForms : public FormTest {
protected:
    /// Presses a list's Add New button, has `fill` fill in the sub-record's window, and accepts it.
    void addNew(QWidget& window, int buttonId, const std::function<void(ZEBRecBrowse&)>& fill) {
        ui.when<ZEBRecBrowse>(browseSubItemsTitle, [fill](ZEBRecBrowse& sub) {
            fill(sub);
            SendCommand(&sub, CMD_OK);
        });
        Click(window, buttonId);
    }

    /// Checks the form of `rec`, then those of a new sub-record in each of its arrays.
    void visit(ZEBRec& rec, ZEBRecView* parentView, std::vector<int>& seen) {
        ZEBItemBrowseWindow window({.id = VIEW_ITEM_WINDOW_ID,
                                    .rec = Hold(&rec),
                                    .options = VIEW_ITEM_OPTIONS,
                                    .parentView = parentView});
        ASSERT_EQ(window.displayRec(), RC_OK);
        ZEBRecView& view = *window.curView();
        seen.push_back(view.resourceId());
        EXPECT_FALSE(window.hasRecChanged()) << view.resourceId();
        for (const ControlDescriptor& row : view.controls()) {
            EXPECT_TRUE(row.control->label() || row.controlType == CONTROL_TYPE_CHECKBOX) << row.id;
        }
        window.show();
        // The fixed form's controls stand in a pane of their own.
        const auto* pane = view.viewWindow()->findChild<ZEBDialogPane*>();
        ASSERT_TRUE(pane) << view.resourceId();
        EXPECT_THAT(LayoutFaults(*pane), testing::IsEmpty()) << view.resourceId();
        for (FieldNum field = 1; field <= rec.numFields(); ++field) {
            if (auto* array = rec.findField<ZEBRecArray>(field)) visit(*array->getItem(newItem), &view, seen);
        }
    }
};

TEST_F(SystemForms, EverySystemRecordOpensInALabelledForm) {
    std::vector<int> seen;
    for (const RecType type :
         {itemDefType, reservedType, itemViewType, reportType, indexType, folderType, userType}) {
        visit(*NewItem(type), nullptr, seen);
    }
    visit(*NewItem(folderType)->linkList.getItem(newItem), nullptr, seen);
    EXPECT_THAT(seen, ElementsAre(5120, 5160, 5490, 5140, 5180, 5260, 5440, 5140, 5180, 5260, 5440, 5450,
                                  5460, 5290, 5271, 5492, 5500, 5510, 5480));
}

TEST_F(SystemForms, ATypeIsGivenFieldsAViewAndAnIndexInTheirForms) {
    const auto definition = open(*NewItem(itemDefType));
    Type(*definition, 5123, "Plant");
    addNew(*definition, 5130, [](ZEBRecBrowse& field) {
        Choose(field, 5162, "String");
        Type(field, 5164, "Species");
    });
    ASSERT_EQ(definition->save(), RC_OK);
    const RecType plant = definition->curRec()->recNum;

    const auto view = open(*NewItem(itemViewType));
    Type(*view, 5142, "Plant");
    Type(*view, 5144, ZEBString::number(plant));
    addNew(*view, 5147, [](ZEBRecBrowse& control) {
        Choose(control, 5201, "Entry Field");
        for (const auto& [id, text] : {std::pair(5210, "90"), {5211, "200"}, {5213, "26"}, {5205, "1"}}) {
            Type(control, id, text);
        }
    });
    ASSERT_EQ(view->save(), RC_OK);

    const auto index = open(*NewItem(indexType));
    Type(*index, 5452, "plants");
    Choose(*index, 5454, "Plant");
    addNew(*index, 5457, [](ZEBRecBrowse& key) { Choose(key, 5462, "Species"); });
    ASSERT_EQ(index->save(), RC_OK);
    EXPECT_EQ(FindIndexItemGivenName("plants", plant)->keyFields.at(1)->fieldNum, 1);

    const auto record = open(*NewItem(plant));
    Type(ControlAt(*record, 1), "Fern");
    ASSERT_EQ(record->save(), RC_OK);
    EXPECT_EQ(FetchItem(record->curRec()->recNum)->dataString(), "Fern");
}

TEST_F(SystemForms, TheDesignFormOffersViewsByName) {
    const auto definition = FetchItem(defineForm("Note", {entry("Text")}));
    const auto window = open(*definition, SetDesignItemView(&module, definition->recDef()));
    EXPECT_EQ(Control<ZEBComboBox>(*window, 5125).currentText(), "Note");
}

TEST_F(SystemForms, AChangeToAnIconsFunctionAloneIsAskedAboutAndSaved) {
    const auto main = FetchItem<AFolder>(mainFolderNum);
    RecPtr<> icon = Hold(main->addIcon(IconData::forFolder("Data", dataFolderNum)));
    ui.when<ZEBRecBrowse>(viewItemTitle, [&](ZEBRecBrowse& window) {
        EXPECT_EQ(window.focusWidget(), &Control<QLineEdit>(window, 5285));
        Type(window, 5324, "7");
        messages.expectMessage("save your changes", MSG_YES);
        PressKey(window, Qt::Key_Escape);
    });
    ViewItem(icon);
    EXPECT_EQ(main->icons.at(1)->functionOptions,
              ZEBFunctionOptions(viewItemFunction,
                                 {.recType = folderType, .recNum = dataFolderNum, .additionalInfo2 = 7}));
}

}  // namespace
