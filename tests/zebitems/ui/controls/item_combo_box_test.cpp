/*
 * Checks the combo box that lists the records of one type and binds the chosen one to a field. A
 * fill normally runs in the background, in batches, while the box already shows its value and its
 * button is disabled; tests therefore wait on isLoading before they look at the entries. A quick
 * list on an index makes the fill immediate instead. Throughout, filling must not pass for a
 * user's choice, lose a value that cannot be listed, or outlive the form.
 */
#include "zebitems/ui/controls/item_combo_box.h"

#include <gmock/gmock.h>

#include "tests/support/form_fixture.h"
#include "zebdb/transaction.h"
#include "zebitems/model/index/index_item.h"
#include "zebitems/ui/form/control_options.h"

using testing::ElementsAre;

namespace {

class ItemComboBox : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        shop = defineForm("Shop", {entry("Name")});
    }
    RecNum addShop(const ZEBString& name) { return addRecord(shop, {name})->recNum; }
    /// Enough for several batches, stored against the order of their names. Gives the last one's number.
    RecNum addManyShops() {
        // Names run down from "Shop 1000" to "Shop 0001", so record order is the reverse of name
        // order and a list left in record order would be noticed. The number returned belongs to
        // "Shop 0001".
        ZEBTransaction transaction(*ItemDb());
        RecNum last = 0;
        for (int n = manyShops; n > 0; --n) last = addShop(ZEBString::asprintf("Shop %04d", n));
        EXPECT_EQ(transaction.commit(), RC_OK);
        return last;
    }
    // The options travel in listSource, which is where this control type takes
    // ITEM_COMBO_ANY_ENTRY from.
    RecType defineErrand(FieldType type = FIELD_TYPE_RECNUM, int options = 0) {
        return defineForm("Errand", {{{.controlType = CONTROL_TYPE_DEFINEABLE_COMBOBOX,
                                       .listSource = options,
                                       .linkedType = shop,
                                       .boundType = type}}});
    }
    static bool filled(const ZEBItemComboBox& combo) {
        return WaitUntil([&] { return !combo.isLoading(); });
    }

    static constexpr int manyShops = 1000;
    RecType shop = 0;
};

TEST_F(ItemComboBox, ShowsItsValueAtOnceAndListsEachRecordOnceInOrder) {
    const RecNum last = addManyShops();
    const auto window =
        open(*addRecord(defineErrand(FIELD_TYPE_RECNUM, ITEM_COMBO_ANY_ENTRY), {ZEBInt(last)}));
    auto& combo = ControlAt<ZEBItemComboBox>(*window, 1);
    // These checks must come before the wait: the value's text is there although its entry may not
    // have been loaded yet.
    EXPECT_EQ(combo.currentText(), "Shop 0001");
    EXPECT_EQ(ButtonOf(combo).text(), "Loading...");
    EXPECT_FALSE(ButtonOf(combo).isEnabled());

    ASSERT_TRUE(filled(combo));
    QStringList expected{"<Any Shop>"};
    for (int n = 1; n <= manyShops; ++n) expected << ZEBString::asprintf("Shop %04d", n);
    EXPECT_EQ(EntryTexts(combo), expected);
    EXPECT_EQ(combo.selectedHandle(), last);
    EXPECT_EQ(ButtonOf(combo).text(), "Add New");
    EXPECT_TRUE(ButtonOf(combo).isEnabled());
    // Selecting the stored value at the end of the fill must not mark the record as changed, or
    // closing would ask to save.
    EXPECT_FALSE(window->hasRecChanged());
}

TEST_F(ItemComboBox, ASecondFillReplacesTheFirstAndAWantedTextBeatsTheFirstEntry) {
    addManyShops();
    ZEBItemComboBox combo(InLayout(nullptr, 1), shop);
    combo.onSelect([] { ADD_FAILURE() << "a fill is not the user's choice"; });
    // The second call starts while the first fill is under way. A count of exactly 1000 shows that
    // neither the first call's leading entry nor any of its shops was left behind.
    combo.loadItemList({.addAnyEntry = true, .inBackground = true});
    combo.loadItemList({.selectFirst = true, .inBackground = true});
    // Set during the fill, the text has to be remembered until its entry arrives; it matches "Shop
    // 0007" without regard to case and wins over selectFirst.
    ZEBString wanted = "SHOP 0007";
    combo.setGeneralValue(wanted);
    ASSERT_TRUE(filled(combo));
    EXPECT_EQ(combo.count(), manyShops);
    EXPECT_EQ(combo.currentText(), "Shop 0007");

    // The wanted text served one fill only, so this one falls back to the first entry.
    combo.loadItemList({.selectFirst = true, .inBackground = true});
    ASSERT_TRUE(filled(combo));
    EXPECT_EQ(combo.currentText(), "Shop 0001");
}

TEST_F(ItemComboBox, AFormMayCloseAtAnyMomentOfAFill) {
    addManyShops();
    const auto errand = addRecord(defineErrand());
    // With 0 the form closes without waiting for an entry, with 1 once the first has come, and
    // with 500 halfway through.
    for (const int entriesAwaited : {0, 1, manyShops / 2}) {
        auto window = open(*errand);
        const QPointer<ZEBItemComboBox> combo = &ControlAt<ZEBItemComboBox>(*window, 1);
        ASSERT_TRUE(WaitUntil([&] { return combo->count() >= entriesAwaited; }));
        window.reset();
        // Gives late batches the chance to arrive after the box is gone; the QPointer turns null
        // when the box is destroyed.
        Settle();
        EXPECT_FALSE(combo);
    }
}

TEST_F(ItemComboBox, FillsAtOnceFromAQuickList) {
    addShop("Florist");
    const RecNum bakery = addShop("Bakery");
    const auto index = NewItem<AIndexItem>(indexType);
    index->name = "shops";
    index->indexedType = shop;
    // The index has to be saved before the form opens, as the box fills while opening and no wait
    // follows.
    index->quickList = 1;
    ASSERT_EQ(index->save(), RC_OK);

    const auto window = open(*addRecord(defineErrand(), {ZEBInt(bakery)}));
    auto& combo = ControlAt<ZEBItemComboBox>(*window, 1);
    EXPECT_FALSE(combo.isLoading());
    EXPECT_THAT(EntryTexts(combo), ElementsAre("Bakery", "Florist"));
    EXPECT_EQ(combo.selectedHandle(), bakery);
}

TEST_F(ItemComboBox, KeepsAValueThatItCannotList) {
    const RecType errand = defineErrand();
    const auto closed = addRecord(shop, {ZEBString("Closed")});
    ASSERT_EQ(closed->deleteRec(), RC_OK);
    const auto first = addRecord(errand, {ZEBInt(addShop("Bakery"))});
    messages.allow("Unable to load record number");
    // Neither number can be listed: one is a deleted shop, the other an errand and no shop at all.
    for (const RecNum number : {closed->recNum, first->recNum}) {
        const auto window = open(*first);
        const auto rec = addRecord(errand, {ZEBInt(number)});
        // The window first showed the Bakery errand, so the earlier selection must be cleared to
        // -1, while saving must still write back the unlisted number and not an empty value.
        window->showItem(*rec);
        auto& combo = ControlAt<ZEBItemComboBox>(*window, 1);
        ASSERT_TRUE(filled(combo));
        EXPECT_EQ(combo.currentIndex(), -1);
        ASSERT_EQ(window->save(), RC_OK);
        EXPECT_EQ(FetchItem(rec->recNum)->field<ZEBInt>(1), number);
    }
}

TEST_F(ItemComboBox, AddNewStoresARecordAndSelectsIt) {
    addShop("Florist");
    const auto window = open(*addRecord(defineErrand()));
    auto& combo = ControlAt<ZEBItemComboBox>(*window, 1);
    ASSERT_TRUE(filled(combo));
    // Has to be registered before the click, which opens the window that it answers.
    ui.when<ZEBRecBrowse>("Browse Items - New Shop", [](ZEBRecBrowse& added) {
        Type(ControlAt(added, 1), "Bakery");
        PressKey(added, Qt::Key_S, Qt::ControlModifier);
    });
    Click(ButtonOf(combo));
    EXPECT_THAT(EntryTexts(combo), ElementsAre("Bakery", "Florist"));
    EXPECT_EQ(FetchItem(combo.selectedHandle())->dataString(), "Bakery");
    EXPECT_TRUE(window->hasRecChanged());
}

}  // namespace
