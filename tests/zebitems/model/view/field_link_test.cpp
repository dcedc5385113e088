// Saving a view makes the fields of its type follow its controls.
#include <gmock/gmock.h>

#include "tests/support/data_fixture.h"
#include "zebdb/database.h"
#include "zebdb/transaction.h"

namespace {

using testing::ElementsAre;

class FieldLink : public DataTest {
protected:
    // With fieldNum left at 0 the control is unbound, and saving the view has to find or make a
    // field for it. A positive number binds it to a field that the type already has.
    static ControlSettings entry(const ZEBString& name, FieldNum fieldNum = 0) {
        return {.controlType = CONTROL_TYPE_ENTRY_FIELD,
                .name = name,
                .fieldNum = fieldNum,
                .boundType = FIELD_TYPE_STRING};
    }

    // The 0 stands for no type yet, so the save makes one, with Dish as field 1 and Cook as field
    // 2.
    RecPtr<AItemViewItem> addRecipeView() { return addView(0, {{entry("Dish")}, {entry("Cook")}}, "Recipe"); }

    // The type is looked up anew on each call, so an expectation sees it as the last save left it.
    // The view needs a defNum that find() knows, since the result is dereferenced.
    static const ZEBItemDef& typeOf(const AItemViewItem& view) {
        return *ZEBItemDef::find(view.defNum.asRecNum());
    }

    /// The names of the type's fields, a retired one in brackets.
    static std::vector<ZEBString> fieldsOf(const AItemViewItem& view) {
        std::vector<ZEBString> names;
        // Numbers start at 1, and the first one without a definition ends the loop. A retired
        // field keeps its definition, so it does not cut the list short.
        for (FieldNum number = 1; const FieldDef* field = typeOf(view).fieldDef(number); ++number)
            names.push_back(field->retired ? "[" + field->name + "]" : field->name);
        return names;
    }

    static std::vector<int> bindings(const AItemViewItem& view) {
        std::vector<int> numbers;
        for (const auto& control : view.controls) numbers.push_back(control.fieldNum);
        return numbers;
    }
};

// Traced by position: Dish asks for field 9 but gets 1 in the new type, both Diet boxes share 2,
// and Untyped gets 3. The text, the box with a list source, the calendar box and the select list
// stay at 0. The status field and -10 are kept as given and add no field to the type.
TEST_F(FieldLink, ANewViewMakesATypeWithAFieldForEachControlThatHoldsData) {
    // The two boxes differ in linkedType alone; having the same name, they end up on one field.
    const auto box = [](int bit) {
        return ControlSettings{.controlType = CONTROL_TYPE_CHECKBOX,
                               .name = "Diet",
                               .linkedType = bit,
                               .boundType = FIELD_TYPE_INT};
    };
    const RecNum number =
        addView(0,
                {{entry("Dish", 9)},
                 {{.controlType = CONTROL_TYPE_TEXT, .fieldNum = 1}},
                 {box(1)},
                 {{.controlType = CONTROL_TYPE_ENTRY_FIELD, .name = "Untyped", .boundSpecialId = 131}},
                 {box(2)},
                 {{.controlType = CONTROL_TYPE_CHECKBOX, .listSource = 1}},
                 {{.controlType = CONTROL_TYPE_CHECKBOX, .specialControlId = showOnCalendarControlId}},
                 {{.controlType = CONTROL_TYPE_CHECKBOX, .fieldNum = FIELD_NUM_STATUS, .linkedType = 4}},
                 {{.controlType = CONTROL_TYPE_ITEM_SELECTLIST}},
                 {entry("Phone", -10)}},
                "Recipe")
            ->recNum;
    // Just the record number is carried across the reopening, so what follows is read from the
    // stored view and type.
    reopen();

    const auto view = FetchItem<AItemViewItem>(number);
    EXPECT_THAT(bindings(*view), ElementsAre(1, 0, 2, 3, 2, 0, 0, FIELD_NUM_STATUS, 0, -10));
    EXPECT_THAT(fieldsOf(*view), ElementsAre("Dish", "Diet", "Untyped"));
    EXPECT_EQ(typeOf(*view).name(), "Recipe");
    EXPECT_EQ(typeOf(*view).viewNum(), number);
    // Controls count from 1, so this is Untyped. It named no boundType and was given string, while
    // its special id stayed.
    EXPECT_EQ(view->controls.at(4)->boundType, FIELD_TYPE_STRING);
    EXPECT_EQ(view->controls.at(4)->boundSpecialId, 131);
    EXPECT_EQ(view->controls.at(5)->boundName, "Diet");
}

// Field 2 is retired in its place and Source becomes field 3. Reusing number 2 would show the
// cooks of older records as sources.
TEST_F(FieldLink, RemovingAControlRetiresItsFieldAndLosesNoValue) {
    const auto view = addRecipeView();
    const RecNum soup = addRecord(view->defNum.asRecNum(), {"Soup", "Ada"})->recNum;

    view->controls.at(2)->markDeleted();
    view->setSubItem(newItem, entry("Source"));
    view->name = "Meal";
    view->iconFile = "meal.ico";
    ASSERT_EQ(view->save(), RC_OK);
    EXPECT_THAT(fieldsOf(*view), ElementsAre("Dish", "[Cook]", "Source"));
    EXPECT_EQ(typeOf(*view).name(), "Meal");
    EXPECT_EQ(typeOf(*view).iconFile(), "meal.ico");
    // Saving the record while Cook is retired shows that rewriting a record keeps the value of a
    // retired field.
    ASSERT_EQ(FetchItem(soup)->save(), RC_OK);

    // Binding a control to field 2 brings the field back; the empty name leaves it called Cook.
    view->setSubItem(newItem, entry("", 2));
    ASSERT_EQ(view->save(), RC_OK);
    EXPECT_THAT(fieldsOf(*view), ElementsAre("Dish", "Cook", "Source"));
    EXPECT_EQ(FetchItem(soup)->getField(2), "Ada");
}

TEST_F(FieldLink, ASecondViewOnlyAddsFieldsAndTheFirstThenRetiresNone) {
    const auto first = addRecipeView();
    // The blank entry binds to Dish without renaming it, and Wine becomes field 3. The type keeps
    // the name and form it got from the first view.
    addView(first->defNum.asRecNum(), {{entry("", 1)}, {entry("Wine")}}, "Wine List");
    EXPECT_THAT(fieldsOf(*first), ElementsAre("Dish", "Cook", "Wine"));
    EXPECT_EQ(typeOf(*first).name(), "Recipe");
    EXPECT_EQ(typeOf(*first).viewNum(), first->recNum);

    // The first view was loaded before the second changed the type.
    first->setSubItem(newItem, entry("Source"));
    // This view has no control for Wine, yet that is no removal: Wine stays and Source is added
    // after it as field 4.
    ASSERT_EQ(first->save(), RC_OK);
    EXPECT_THAT(fieldsOf(*first), ElementsAre("Dish", "Cook", "Wine", "Source"));
}

TEST_F(FieldLink, NoViewRewritesABuiltInTypeAndNoneRewritesAnyWhileTheLinkIsOff) {
    const auto linkForm = addView(linkType, {{entry("", 1)}, {entry("Extra")}}, "Link Form");
    EXPECT_EQ(FetchItem<AItemDefItem>(linkType)->name, "Link");
    EXPECT_TRUE(FetchItem<AItemDefItem>(linkType)->fieldDefs.isEmpty());
    // The control asked for a string, but takes the type of the built-in field 1 that it is bound
    // to.
    EXPECT_EQ(FetchItem<AItemViewItem>(linkForm->recNum)->controls.at(1)->boundType, FIELD_TYPE_RECNUM);

    const auto view = addRecipeView();
    // The link stays off until this object goes out of scope. With it on, saving the view without
    // controls would retire both fields.
    const WithoutAutoLink withoutAutoLink;
    view->controls.clear();
    ASSERT_EQ(view->save(), RC_OK);
    EXPECT_THAT(fieldsOf(*view), ElementsAre("Dish", "Cook"));
}

TEST_F(FieldLink, AViewThatIsRefusedLeavesItsTypeAsItWas) {
    const auto view = addRecipeView();
    {
        // The inner block turns the link on again before the refused save, which could otherwise
        // leave the type alone for the wrong reason. The change to options gives the other copy
        // something to store, which makes the first copy stale.
        const WithoutAutoLink withoutAutoLink;
        const auto elsewhere = FetchItem<AItemViewItem>(view->recNum);
        elsewhere->options = 1;
        ASSERT_EQ(elsewhere->save(), RC_OK);
    }
    view->setSubItem(newItem, entry("Source"));
    messages.expectMessage("changed");
    EXPECT_EQ(view->save(), RC_STALE);
    EXPECT_THAT(fieldsOf(*view), ElementsAre("Dish", "Cook"));
    // The refused control is still in the view but unbound, so no field number is left over from
    // the failed save.
    EXPECT_THAT(bindings(*view), ElementsAre(1, 2, 0));
}

TEST_F(FieldLink, ASaveThatWasUndoneCanBeTriedAgain) {
    const auto view = NewItem<AItemViewItem>(itemViewType);
    view->setSubItem(newItem, entry("Dish"));
    {
        // Nothing commits this transaction, so the end of the block undoes the save.
        const ZEBTransaction undone(*ItemDb());
        ASSERT_EQ(view->save(), RC_OK);
    }
    // This type takes the number that the undone save had used, so a retry that held on to its old
    // number would collide with it.
    const RecType other = defineType("Takes the number", {});

    ASSERT_EQ(view->save(), RC_OK);
    EXPECT_EQ(view->defNum, other + 1);
    // The default name carries the number of the type: the other type is 57, so this one is 58. A
    // name kept from the undone save would be out of date.
    EXPECT_EQ(view->name, "Definition #58");
    EXPECT_EQ(typeOf(*view).viewNum(), view->recNum);
    EXPECT_THAT(fieldsOf(*view), ElementsAre("Dish"));
    EXPECT_THAT(bindings(*view), ElementsAre(1));
}

}  // namespace
