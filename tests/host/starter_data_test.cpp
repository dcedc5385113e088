#include <QDir>
#include <QLabel>
#include <QRect>

#include <cstdlib>

#include "tests/support/form_fixture.h"
#include "tests/support/starter_fixture.h"
#include "zebdb/database.h"
#include "zebitems/model/folder/folder.h"
#include "zebitems/model/item/field_ids.h"
#include "zebitems/model/view/view_item.h"
#include "zebitems/ui/browse/item_windows.h"
#include "zebprog/ui/view_window.h"

TEST_F(StarterTest, HoldsTheRequiredRecordsAndIsWrittenOnlyOnce) {
    for (RecNum number = 1; number <= reserved56; ++number) {
        const RecType expected = number >= reserved51      ? reservedType
                                 : number >= mainFolderNum ? folderType
                                 : number % 2              ? itemDefType
                                                           : itemViewType;
        const auto rec = FetchItem(number);
        ASSERT_TRUE(rec) << number;
        EXPECT_EQ(rec->recType(), expected) << number;
    }

    const RecNum written = ItemDb()->numRecs();
    reopen();
    ASSERT_EQ(WriteStarterDataIfNew(), RC_OK);
    EXPECT_EQ(ItemDb()->numRecs(), written);
}

TEST_F(StarterTest, ControlsLieInsideTheirFormsWithoutOverlapping) {
    for (const auto& rec : ZEBItemDef::find(itemViewType)->records()) {
        const auto& view = static_cast<const AItemViewItem&>(*rec);
        std::vector<QRect> taken;
        for (const auto& control : view.controls) {
            SCOPED_TRACE((view.name + ": " + control.name).toStdString());
            const QRect rect(control.x, control.y, control.width, control.height);
            EXPECT_TRUE(QRect(0, 0, view.width, view.height).contains(rect));
            if (control.controlType == CONTROL_TYPE_GROUPBOX) continue;
            for (const QRect& other : taken) EXPECT_FALSE(rect.intersects(other));
            taken.push_back(rect);
        }
    }
}

TEST_F(StarterTest, SavingAFormInTheDesignerLeavesItsTypeAsItWas) {
    const auto fieldsOf = [](RecType type) {
        QStringList fields;
        const auto def = FetchItem<AItemDefItem>(type);
        for (const auto& field : def->fieldDefs) fields << field.dataString();
        return QStringList{def->name, def->iconFile} + fields;
    };
    for (const auto& rec : ZEBItemDef::find(itemViewType)->records()) {
        const RecType type = static_cast<const AItemViewItem&>(*rec).defNum;
        const QStringList before = fieldsOf(type);
        ASSERT_EQ(rec->save(), RC_OK);
        EXPECT_EQ(fieldsOf(type), before);
    }
}

TEST_F(StarterTest, AContactsPhonesAndAddressesShowByTheirKind) {
    constexpr FieldNum workPhone = -11, homeAddress = -24;
    const auto person = addRecord(typeNamed("Individual"), {"Lovelace", "Ada"});
    const auto arrayOf = [&](const char* type) { return person->findRecArray(typeNamed(type)); };
    const auto fill = [](ZEBSubRec* rec, int kind, const ZEBString& text) {
        rec->setField(1, ZEBInt(kind));
        rec->setField(2, text);
    };
    fill(arrayOf("Phone")->addNew(), 1, "555-0100");
    fill(arrayOf("Phone")->addNew(), 2, "555-0199");
    fill(arrayOf("Address")->addNew(), 1, "12 St James's Square");

    EXPECT_EQ(person->titleString(), "Ada Lovelace");
    EXPECT_EQ(person->getField(workPhone), "555-0199");
    EXPECT_EQ(person->getField(homeAddress), "12 St James's Square");
}

TEST_F(StarterTest, TheFileRecordNamesASampleInTheFilesFolderAndTheDesktopsProgram) {
    std::vector<RecPtr<ZEBItem>> files;
    for (const auto& rec : ZEBItemDef::find(typeNamed("File"))->records()) files.push_back(Hold(rec.get()));
    ASSERT_EQ(files.size(), 1U);
    const ZEBString name = files.front()->getField(2);
    EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath("FILES/" + name))) << name.toStdString();
    const auto program = FetchItem(files.front()->field<ZEBInt>(3).asRecNum());
    ASSERT_TRUE(program);
    EXPECT_EQ(program->getSpecialField(fileExecuteFieldId), "xdg-open");
}

namespace {

class StarterForms : public WithStarterData<FormTest> {};

/// The position in the control table of the control that a tab stop belongs to: the one that is or holds it,
/// or whose own button it is. 0 for none.
int OwnerOf(const ZEBRecView& view, const QWidget* stop) {
    for (int position = 1; position <= view.numControls(); ++position) {
        ZEBControl* control = view.control(position);
        if (!control) continue;
        const QWidget* window = control->controlWindow();
        const auto* whole = dynamic_cast<const QWidget*>(control);
        if (window == stop || window->isAncestorOf(stop) || WindowId(window) - 1 == WindowId(stop) ||
            (whole && whole->isAncestorOf(stop)))
            return position;
    }
    return 0;
}

/// Where each control that Tab reaches lies in the form, in the order that Tab reaches them from the first.
/// A control and its own button are one stop, which spans both.
/// The top of the highest control of the form that shows something: an empty text does not count.
int TopOfFirstShown(ZEBRecBrowse& window) {
    ZEBViewWindow* form = window.curView()->viewWindow();
    int top = form->height();
    for (const QWidget* widget : form->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (!widget->isVisibleTo(form) || (label && label->text().isEmpty() && label->pixmap().isNull()))
            continue;
        top = std::min(top, widget->mapTo(form, QPoint()).y());
    }
    return top;
}

std::vector<QRect> TabStops(ZEBRecBrowse& window) {
    ZEBViewWindow* form = window.curView()->viewWindow();
    QWidget* first = form->firstFocus();
    if (!first) return {};
    first->setFocus();
    std::vector<QRect> stops;
    std::vector<int> owners;
    for (QWidget* at = first; at && form->isAncestorOf(at) && owners.size() < 100;) {
        const QRect place(at->mapTo(form, QPoint()), at->size());
        const int owner = OwnerOf(*window.curView(), at);
        if (!owners.empty() && owner != 0 && owner == owners.back()) {
            stops.back() |= place;
        } else {
            EXPECT_TRUE(std::ranges::find(owners, owner) == owners.end() || owner == 0)
                << "Tab comes back to control " << owner;
            stops.push_back(place);
            owners.push_back(owner);
        }
        PressKey(window, Qt::Key_Tab);
        at = window.focusWidget();
        if (at == first) break;
    }
    return stops;
}

}  // namespace

/// The array of a new record that holds sub-records of `type`, or null when `type` is no sub-record type.
/// Any record holds links.
ZEBRecArray* NewArrayOf(RecType type, RecPtr<ZEBItem>& owner) {
    if (type == linkType) {
        owner = NewItem(ZEBItemDef::getDefType("Note"));
        return &owner->linkList;
    }
    for (const auto& rec : ZEBItemDef::find(itemDefType)->records()) {
        const auto& def = static_cast<const AItemDefItem&>(*rec);
        for (const auto& field : def.fieldDefs) {
            if (field.type != FIELD_TYPE_ARRAY || field.setting2 != type) continue;
            owner = NewItem(def.recNum);
            return owner->arrayField(field.recNum);
        }
    }
    return nullptr;
}

TEST_F(StarterForms, TabGoesThroughEachFormLeftToRightAndThenDown) {
    // That form is opened from a business, which a new record has not.
    messages.allow("No corresponding business was found");
    for (const auto& rec : ZEBItemDef::find(itemViewType)->records()) {
        const auto& view = static_cast<const AItemViewItem&>(*rec);
        if (view.isReport()) continue;
        SCOPED_TRACE(view.name.toStdString());
        const RecType type = view.defNum.asRecNum();
        std::vector<QRect> stops;
        int firstShown = 0;
        RecPtr<ZEBItem> owner;
        if (ZEBRecArray* array = NewArrayOf(type, owner)) {
            array->addNew();
            ui.when<ZEBRecBrowse>("Browse SubItems", [&](ZEBRecBrowse& window) {
                firstShown = TopOfFirstShown(window);
                stops = TabStops(window);
            });
            EXPECT_EQ(BrowseSubItems(*array, firstItem), RC_OK);
        } else {
            const auto shown = NewItem(type);
            ASSERT_TRUE(shown);
            const auto window = open(*shown, LoadItemView(view.recNum, shown->recDef()));
            firstShown = TopOfFirstShown(*window);
            stops = TabStops(*window);
        }
        // A new record's form begins at its top, not below a row that shows nothing yet.
        constexpr int topMargin = 24;
        // The fixed forms of the design records lay themselves out, and have no stops of their own.
        if (!stops.empty()) {
            EXPECT_LT(firstShown, topMargin) << "the form begins below an empty row";
        }
        // A control in the same row starts no more than a few pixels higher or lower.
        constexpr int sameRow = 4;
        for (std::size_t next = 1; next < stops.size(); ++next) {
            const QRect& before = stops[next - 1];
            const QRect& after = stops[next];
            const bool readsOn =
                after.top() > before.top() + sameRow ||
                (std::abs(after.top() - before.top()) <= sameRow && after.left() > before.left());
            EXPECT_TRUE(readsOn) << "stop " << next << " at (" << after.left() << ", " << after.top()
                                 << ") comes after (" << before.left() << ", " << before.top() << ")";
        }
    }
}
