/*
 * Checks the functions that fill a combo box with reports, indexes, views, types, fields or search
 * comparisons. Each test loads one shared box several times and reads back its texts and handles,
 * so a load must also clear what the one before it left. Handles matter as much as texts, since
 * they carry the record or field number behind an entry.
 */
#include <gmock/gmock.h>

#include "tests/support/form_fixture.h"
#include "zebitems/model/index/index_item.h"
#include "zebprog/ui/combo_box.h"

using testing::ElementsAre;
using Lists = ZEBFunctionOptions;

namespace {

class ListLoaders : public FormTest {
protected:
    template <class Rec>
    RecNum addNamed(RecType type, const ZEBString& name, std::uint8_t status = 0) {
        const auto rec = NewItem<Rec>(type);
        rec->name = name;
        rec->status = status;
        // A fatal ASSERT_EQ needs a function returning void, so a failed save is only recorded
        // here and the number is returned all the same.
        EXPECT_EQ(rec->save(), RC_OK);
        return rec->recNum;
    }
    QStringList texts() const { return EntryTexts(combo); }

    ZEBComboBox combo{InLayout(nullptr, 1)};
};

TEST_F(ListLoaders, RecordListsAreSortedAfterTheirLeadingEntry) {
    addNamed<AReportItem>(reportType, "Mailing LABELS");
    const RecNum envelope = addNamed<AReportItem>(reportType, "#10 envelope");
    Lists::loadReportList(combo, {.withNew = true});
    EXPECT_THAT(texts(), ElementsAre("<New Report>", "#10 envelope", "Mailing LABELS"));
    EXPECT_EQ(combo.currentIndex(), -1);
    // The two reports differ only in name, so it is the name, in any case of letters, that puts
    // one among the labels and the other among the envelopes.
    Lists::loadLabelReportList(combo, false);
    EXPECT_THAT(texts(), ElementsAre("Mailing LABELS"));
    Lists::loadEnvelopeReportList(combo, true);
    EXPECT_EQ(combo.selectedHandle(), envelope);

    // An unlisted index is left out, although "<No Index>" is offered.
    addNamed<AIndexItem>(indexType, "hidden", STATUS_UNLISTED);
    addNamed<AIndexItem>(indexType, "names");
    Lists::loadIndexList(combo, true);
    EXPECT_THAT(texts(), ElementsAre("<No Index>", "names"));

    defineForm("Note", {entry("Text")});
    Lists::loadViewList(combo, {.withNew = true, .withNotSet = true});
    EXPECT_THAT(texts(), ElementsAre("<Not Set>", "Note"));
    // The flag is static and so shared by all views; a load that left it on would affect whatever
    // is read next.
    EXPECT_FALSE(AItemViewItem::disableAutoLink);

    Lists::loadTypeList(combo, true, "<All>");
    EXPECT_EQ(texts().first(), "<All>");
    EXPECT_EQ(texts().count("Link"), 1);
    EXPECT_EQ(texts().count("Note"), 1);
}

TEST_F(ListLoaders, FieldNamesLeaveOutRetiredFieldsAndAddWhatIsAskedFor) {
    const RecType type = defineType("Individual", {{FIELD_TYPE_STRING, "Name"},
                                                   {.type = FIELD_TYPE_INT, .name = "Old", .retired = true},
                                                   {FIELD_TYPE_DATE, "Born"}});
    Lists::loadFieldNameList(combo, type, {.withAny = true, .withRecNum = true});
    EXPECT_THAT(texts(), ElementsAre("<Any Field>", "Name", "Born", "<Record Number>"));
    // Positions count from 0 and handles are field numbers: Born stands at position 2 but keeps
    // number 3, because the retired field still occupies number 2.
    EXPECT_EQ(combo.handleAt(2), 3u);
    EXPECT_EQ(combo.handleAt(3), static_cast<Handle>(FIELD_NUM_RECNUM));

    Lists::loadFieldNameList(combo, type, {.withPseudoFields = true});
    // Without the leading "<Any Field>", position 2 is the first one after Name and Born. Its
    // negative field number is held as a Handle, hence the cast.
    EXPECT_EQ(combo.handleAt(2), static_cast<Handle>(-10));

    Lists::loadFieldNameList(combo, anyType, {.numberedWithoutType = true});
    EXPECT_EQ(texts().last(), "<Field #50>");
}

TEST_F(ListLoaders, TheComparisonsSuitTheField) {
    const RecType type = defineType("Mixed", {{FIELD_TYPE_STRING}, {FIELD_TYPE_DATE}, {FIELD_TYPE_RECNUM}});
    messages.expectCheck("FieldInfo != NULL");
    // Pairs of field number and expected count of comparisons. The type has fields 1 to 3, so 9 is
    // the one that raises the expected check, and it still gets the full list of 7, just as field
    // 0 does.
    const std::pair<FieldNum, int> cases[] = {{0, 7}, {1, 7}, {2, 5}, {3, 1}, {FIELD_NUM_RECNUM, 5}, {9, 7}};
    for (const auto& [field, count] : cases) {
        Lists::loadSearchCommandList(combo, type, field);
        EXPECT_EQ(combo.count(), count) << field;
    }
}

}  // namespace
