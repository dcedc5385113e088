/*
 * Supplies records and forms for tests of lists in record windows. SetUp defines three types and
 * stores a view for each, with the sub-record type first because the type that holds its array
 * refers to it by number. A test describes controls with ListControl or RoleControl and passes
 * them to openForm, which builds a view in memory and shows a window on it. ListOf, Row, OpenRow
 * and Outline then find, drive or read the list in such a window.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "tests/support/form_fixture.h"
#include "zebdb/transaction.h"
#include "zebitems/ui/browse/item_browse_window.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebitems/ui/select/select_list.h"

/// A control of a form that a test puts together.
struct FormControl {
    ControlSettings settings;
    ZEBFunctionOptions function;
    /// For a select list, the fields of its columns.
    ZEBIntArray columns;
};

// The kind travels in specialControlId and the sub-type in controlOption. No rectangle is set,
// because fillView lays the controls out.
inline FormControl ListControl(int kind, std::uint32_t options, RecType type = 0, ZEBIntArray columns = {},
                               RecType subType = 0) {
    return {.settings = {.controlType = CONTROL_TYPE_ITEM_SELECTLIST,
                         .listSource = options,
                         .linkedType = type,
                         .controlOption = subType,
                         .specialControlId = kind},
            .columns = std::move(columns)};
}

inline FormControl RoleControl(ControlType type, int role, ZEBInt listSource = 0) {
    return {.settings = {.controlType = type, .listSource = listSource, .specialControlId = role}};
}

/// The texts of a list's rows from the top down, each after a ">" for every row above it.
inline QStringList Outline(const ZEBContainer& list) {
    QStringList lines;
    for (const ZEBContainerObject* row : list.findObjects([](const auto&) { return true; })) {
        ZEBString line = row->text;
        // Adds one mark for each ancestor, so a row "Home" with a parent and a grandparent becomes
        // ">>Home".
        for (const auto* above = row->parent(); above; above = above->parent()) line.prepend('>');
        lines << line;
    }
    return lines;
}

// Compares the whole text. A missing row throws, so callers can use the reference without a check.
inline ZEBContainerObject& Row(const ZEBContainer& list, const ZEBString& text) {
    auto* row = list.findObject([&](const ZEBContainerObject& object) { return object.text == text; });
    if (!row) throw std::runtime_error("The list has no such row: " + text.toStdString());
    return *row;
}

/// Selects a row and presses Enter.
inline void OpenRow(ZEBContainer& list, const ZEBString& text) {
    // The key goes to the list as a whole, so the row has to be selected first.
    list.selectObject(Row(list, text));
    QTest::keyClick(&list, Qt::Key_Return);
}

// The current view must contain a select list, as the result of the search is dereferenced
// unchecked.
inline ZEBItemSelectList& ListOf(const ZEBRecBrowse& window) {
    return *FindFirstSelectList(window.curView());
}

/// People with phones, and notes, each with a form of their own; and forms made on the spot.
class FindingTest : public FormTest {
protected:
    // The values are field numbers and must keep the order in which SetUp lists the fields: last
    // name 1, first name 2, phones 3, born 4. The names in bound follow the same order.
    enum PersonField : FieldNum { lastName = 1, firstName, phones, born };

    void SetUp() override {
        FormTest::SetUp();
        phone = defineType("Phone", {{FIELD_TYPE_STRING, "Number"}});
        note = defineType("Note", {{FIELD_TYPE_STRING, "Subject"}});
        person =
            defineType("Individual", {{FIELD_TYPE_STRING, "Last"},
                                      {FIELD_TYPE_STRING, "First"},
                                      {.type = FIELD_TYPE_ARRAY, .name = "Phones", .setting2 = ZEBInt(phone)},
                                      {FIELD_TYPE_DATE, "Born"}});
        // Each control here carries a field number, so the views use the fields defined above
        // instead of adding new ones. They also show every field, because a type's first view
        // retires those it leaves out.
        addView(phone, {{bound(1)}});
        addView(note, {{bound(1)}});
        ControlSettings phoneList = bound(phones, CONTROL_TYPE_SUBITEMLIST, FIELD_TYPE_ARRAY);
        phoneList.boundSetting2 = phone;
        addView(person, {{bound(lastName)},
                         {bound(firstName)},
                         {phoneList},
                         {bound(born, CONTROL_TYPE_ENTRY_FIELD, FIELD_TYPE_DATE)}});
    }

    ControlSettings bound(FieldNum field, ControlType control = CONTROL_TYPE_ENTRY_FIELD,
                          FieldType type = FIELD_TYPE_STRING) const {
        // Indexed by field - 1, so the field must be from 1 to 4. The names belong to the person's
        // fields, and bound(1) on another type also gives a control named "Last".
        const char* const names[] = {"Last", "First", "Phones", "Born"};
        // Positions step by 70 for a height of 50, which leaves gaps of 20: field 1 gets y 330 and
        // field 4 gets y 120.
        return {.controlType = control,
                .name = names[field - 1],
                .rect = {100, 400 - 70 * field, 300, 50},
                .fieldNum = field,
                .boundType = type};
    }

    RecNum addPerson(const ZEBString& last, const ZEBString& first = {}, const QStringList& numbers = {}) {
        const auto rec = NewItem(person);
        rec->setField(lastName, last);
        rec->setField(firstName, first);
        // addSubRecord does not save, so the numbers must be added before the one save that stores
        // them with the record.
        for (const ZEBString& number : numbers) addSubRecord(*rec, phones, {number});
        EXPECT_EQ(rec->save(), RC_OK);
        return rec->recNum;
    }

    /// People whose last names are `prefix` and a number from 0.
    void addCrowd(const ZEBString& prefix, int count) {
        // One transaction spans all the saves. A prefix "P" with a count of 3 gives P0, P1 and P2.
        ZEBTransaction transaction(*ItemDb());
        for (int number = 0; number < count; ++number) addPerson(prefix + ZEBString::number(number));
        ASSERT_EQ(transaction.commit(), RC_OK);
    }

    /// Gives a view record these controls, one below the other.
    static void fillView(AItemViewItem& view, const std::vector<FormControl>& controls) {
        view.width = 580;
        view.height = 300;
        // Each control is copied, because its rectangle is overwritten while the caller's list
        // stays as it was. A smaller y is lower on the form: starting from 300, an entry 24 high
        // gets y 272, and a list 120 high after it gets y 148.
        for (int top = view.height; FormControl control : controls) {
            const int height = control.settings.controlType == CONTROL_TYPE_ITEM_SELECTLIST ? 120 : 24;
            top -= height + 4;
            control.settings.rect = {100, top, 400, height};
            AControlDefSubItem* definition = view.setSubItem(newItem, control.settings);
            definition->functionOptions = control.function;
            for (const FieldNum field : control.columns) definition->columns.addNew()->fieldNum = field;
        }
    }

    std::unique_ptr<ZEBRecView> makeForm(const std::vector<FormControl>& controls, const ZEBRec& rec,
                                         const ZEBString& name = {}) {
        // This view is never saved, so the stored views of the type stay as they are. The record
        // only supplies its definition.
        auto view = NewItem<AItemViewItem>(itemViewType);
        view->name = name;
        fillView(*view, controls);
        return std::make_unique<AGeneralItemView>(&module, std::move(view), rec.recDef());
    }

    /// A window on `rec` (null: a new note) that is open without running modally. With no controls it has the
    /// record's own form.
    std::unique_ptr<ZEBItemBrowseWindow> openForm(const std::vector<FormControl>& controls, RecPtr<> rec = {},
                                                  ZEBRecView* parent = nullptr, const ZEBString& name = {}) {
        if (!rec) rec = NewItem(note);
        // The form has to be made before the record is moved into the setup below. A null view
        // leaves the window to use the record's own form.
        auto view = controls.empty() ? nullptr : makeForm(controls, *rec, name);
        auto window = std::make_unique<ZEBItemBrowseWindow>(BrowseSetup{.id = VIEW_ITEM_WINDOW_ID,
                                                                        .title = "Test Form",
                                                                        .rec = std::move(rec),
                                                                        .options = BROWSE_ITEMS_OPTIONS,
                                                                        .view = std::move(view),
                                                                        .parentView = parent});
        window->displayRec();
        window->show();
        Settle();
        return window;
    }

    // Types given out by defineType, 0 until SetUp has stored the definitions.
    RecType person = 0;
    RecType phone = 0;
    RecType note = 0;
};
