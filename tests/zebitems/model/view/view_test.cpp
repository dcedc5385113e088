// Views, reports and controls as stored records.
#include <gmock/gmock.h>

#include "tests/support/data_fixture.h"

namespace {

using Views = DataTest;

RecPtr<AItemViewItem> FetchView(RecNum number) {
    return FetchItem<AItemViewItem>(number);
}

std::vector<QRect> Rects(const AItemViewItem& view) {
    std::vector<QRect> rects;
    for (const auto& control : view.controls) rects.push_back(control.rect());
    return rects;
}

// Scaling is off just for the fetch. Coordinates are converted while a view is loaded, so the
// rectangles stay in stored units after scaling is on again.
std::vector<QRect> StoredRects(RecNum number) {
    ZEBSystemInfo::enableScaling(false);
    const auto view = FetchView(number);
    ZEBSystemInfo::enableScaling(true);
    return Rects(*view);
}

// With scales 2 and 0.5 the text goes from (-20, 30, 108, 28) to (-20/2, 30/0.5, 108/2, 28/0.5),
// which is (-10, 60, 54, 56). The entry field is first inset by 4 pixels on each side, 2 units
// across and 8 down, giving (-8, 68, 50, 40).
TEST_F(Views, AreStoredInUnitsWithEntryFieldsInsetByTheirFrame) {
    ZEBSystemInfo::setScaleFactors(2, 0.5);
    const QRect rect(-20, 30, 108, 28);
    const auto view = addView(0, {{{CONTROL_TYPE_TEXT, {}, rect}}, {{CONTROL_TYPE_ENTRY_FIELD, {}, rect}}});
    EXPECT_THAT(StoredRects(view->recNum),
                testing::ElementsAre(QRect(-10, 60, 54, 56), QRect(-8, 68, 50, 40)));

    ZEBSystemInfo::setScaleFactors(1, 1);
    const auto elsewhere = FetchView(view->recNum);
    EXPECT_EQ(QSize(elsewhere->width, elsewhere->height), QSize(300, 800));
    // At scale 1 the 4 pixels are added back around the stored (-8, 68, 50, 40).
    EXPECT_EQ(elsewhere->controls.at(2)->rect(), QRect(-12, 64, 58, 48));
    // Converting on load must not count as a change.
    EXPECT_FALSE(elsewhere->isChanged());
}

TEST_F(Views, SavingMovesNothingInMemoryOrOnDisk) {
    std::vector<ViewControl> controls;
    // Positions on both sides of zero, so that rounding is tried for negative and positive values.
    for (int n = -20; n < 20; ++n)
        controls.push_back({{CONTROL_TYPE_SEARCH_FIELD, {}, QRect(n, n, n + 50, n + 50)}});
    ZEBSystemInfo::setScaleFactors(1, 1);
    const RecNum number = addView(0, controls)->recNum;
    const auto stored = StoredRects(number);

    // These factors do not divide evenly, so converting the loaded pixels back could give other
    // units. An untouched view must keep its stored ones.
    ZEBSystemInfo::setScaleFactors(1.33, 0.94);
    const auto view = FetchView(number);
    ASSERT_EQ(view->save(), RC_OK);
    EXPECT_EQ(StoredRects(number), stored);

    for (auto& control : view->controls) control.x = control.x + 1;
    const auto moved = Rects(*view);
    ASSERT_EQ(view->save(), RC_OK);
    EXPECT_EQ(Rects(*view), moved);
    EXPECT_NE(StoredRects(number), stored);
}

// Records are numbered as they are made: type 57 and its view 58, Recipe 59 and its view 60, then
// the report 61 and the last view 62.
TEST_F(Views, GetANameWhenTheyHaveNone) {
    EXPECT_EQ(addView(0, {})->name, "Definition #57");
    EXPECT_EQ(addView(defineType("Recipe", {}), {})->name, "Recipe");

    const auto report = NewItem<AReportItem>(reportType);
    ASSERT_EQ(report->save(), RC_OK);
    EXPECT_EQ(FetchView(report->recNum)->name, "Report #61");

    // With the link off no type is made, so the view is named by its own number.
    const WithoutAutoLink withoutAutoLink;
    EXPECT_EQ(addView(0, {})->name, "View #62");
}

TEST_F(Views, TheFormOfAStoredTypeCannotBeDeleted) {
    const RecType recipe = defineType("Recipe", {});
    const auto own = addView(recipe, {}, "Recipe");
    const auto card = addView(recipe, {}, "Recipe card");
    // The type names the first view as its form, which is why that one is protected while the card
    // can be deleted.
    ASSERT_EQ(FetchItem<AItemDefItem>(recipe)->viewNum, own->recNum);

    messages.expectMessage("This form shows the records of \"Recipe\", you can not delete it.");
    EXPECT_EQ(own->deleteRec(), RC_REFUSED);
    EXPECT_FALSE(own->isDeleted());
    EXPECT_TRUE(FetchView(own->recNum));
    EXPECT_EQ(card->deleteRec(), RC_OK);

    // The records of a deleted type are still shown in its form.
    ASSERT_EQ(FetchItem(recipe)->deleteRec(), RC_OK);
    messages.expectMessage("This form shows the records of \"Recipe\"");
    EXPECT_EQ(own->deleteRec(), RC_REFUSED);
}

TEST_F(Views, AControlKeepsItsFunctionListsAndColumns) {
    const ZEBInt phone = defineType("Phone", {{FIELD_TYPE_STRING, "Kind"}, {FIELD_TYPE_STRING, "Number"}});
    auto view = addView(
        0, {{{.controlType = CONTROL_TYPE_SUBITEMLIST, .boundType = FIELD_TYPE_ARRAY, .boundSetting2 = phone},
             {"number", "1", "Colour"}}});
    const ZEBFunctionOptions function(findItemFunction, {.recType = phone, .additionalInfo2 = -1});
    view->controls.at(1)->functionOptions = function;
    view->controls.at(1)->columns.addNew()->heading = "Who";
    ASSERT_EQ(view->save(), RC_OK);

    // From here on view is the stored copy, and control refers into it.
    view = FetchView(view->recNum);
    const AControlDefSubItem& control = *view->controls.at(1);
    EXPECT_TRUE(control.functionOptions == function);
    EXPECT_EQ(control.columns.at(1)->heading, "Who");
    EXPECT_EQ(control.dataString(), "<Control #1> (SubItem List)");
    // "number" matches the field Number despite its case and gives 2, "1" is taken as a field
    // number, and "Colour" matches nothing, so it raises the check and is left out.
    messages.expectCheck("FieldNum != 0");
    EXPECT_THAT(control.loadValuesIntoFieldArray(), testing::ElementsAre(2, 1));
}

TEST_F(Views, APointOfAReportShowsTheTypeOfItsSection) {
    const auto report = NewItem<AReportItem>(reportType);
    report->options = 100;
    // An empty report has no first control to set.
    EXPECT_FALSE(report->setSubItem(firstItem, {}));
    report->setSubItem(
        newItem,
        {.controlType = CONTROL_TYPE_SECTIONBOX, .rect = {10, 10, 20, 20}, .sectionDefaultType = 200});
    report->setSubItem(newItem, {.controlType = CONTROL_TYPE_SECTIONBOX, .rect = {10, 50, 20, 20}});

    // The first box covers 10 to 29 both ways, so (29, 29) is inside while 30 is outside on either
    // axis. The second box has no type of its own, so the point (20, 60) falls back to the
    // report's 100.
    const std::pair<QPoint, RecType> cases[] = {
        {{10, 10}, 200}, {{29, 29}, 200}, {{30, 20}, 100}, {{20, 30}, 100}, {{20, 60}, 100}};
    for (const auto& [point, type] : cases)
        EXPECT_EQ(report->findDefaultRecTypeForPointInSection(point), type);
}

}  // namespace
