/*
 * Tests single controls on a small form: where they are placed, how they take, show and return
 * values, and how they react to the user. A value goes in through setGeneralValue or setValue, and
 * hasValueChanged and getValue compare or read it back against a value the caller passes in. The
 * rule behind many of the tests is that a control must not damage what it cannot display. Form and
 * message log are made anew for each test.
 */
#include <gmock/gmock.h>

#include <random>

#include "tests/support/message_log.h"
#include "tests/support/ui_driver.h"
#include "zebprog/ui/buttons.h"
#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/entry_field.h"
#include "zebprog/ui/list_box.h"
#include "zebprog/ui/static_controls.h"

namespace {

class Controls : public testing::Test {
protected:
    static constexpr int id = 7;

    Controls() {
        form.resize(300, 200);
        form.show();
    }

    Place somewhere() { return At(&form, id, {10, 20, 200, 30}); }

    /// Showing a value and reading it back must leave it as it was.
    template <class Value>
    static void expectKept(ZEBControl& control, const Value& original) {
        Value value = original;
        control.setGeneralValue(value);
        EXPECT_FALSE(control.hasValueChanged(value));
        EXPECT_FALSE(control.inputFault());
        control.getValue(value);
        EXPECT_TRUE(value == original);
    }
    template <class Value>
    static Value read(ZEBControl& control, Value value) {
        // Works on its own copy, so the caller's value stays as it was. The value passed in
        // matters: a control may leave it alone or change just some of its bits.
        control.getValue(value);
        return value;
    }

    MessageLog messages;
    QWidget form;
};

TEST_F(Controls, StoredRectanglesCountFromTheBottom) {
    const ZEBStaticText text(At(&form, id, {10, 20, 100, 30}));
    // The top is 200 - 20 - 30 = 150, from the height of the form, the distance from its bottom
    // and the height of the control.
    EXPECT_EQ(text.geometry(), QRect(10, 150, 100, 30));
    const ZEBComboBox combo(At(&form, id, {10, 20, 100, 120}));
    // The stored height of 120 places the top at 200 - 20 - 120 = 60, but the closed box takes its
    // natural height.
    EXPECT_EQ(combo.geometry(), QRect(10, 60, 100, combo.sizeHint().height()));
    Settle();
    EXPECT_TRUE(combo.isVisible());
}

TEST_F(Controls, AControlWithoutAValueRefusesTheValueOperations) {
    ZEBStaticText text(somewhere());
    ZEBInt value = 5;
    for (const char* name : {"setValue", "getValue", "hasValueChanged"}) messages.expectCheck(name);
    text.setGeneralValue(value);
    text.getValue(value);
    EXPECT_FALSE(text.hasValueChanged(value));
    EXPECT_EQ(value, 5);
}

TEST_F(Controls, WhatAControlCannotShowIsKept) {
    ZEBEntryField field(somewhere(), {.maxLength = 5});
    // The text is longer than the limit, and its line end cannot be shown in one line. Until the
    // user types, the original must come back uncut.
    expectKept(field, ZEBString("longer than five,\r\nand with a line end "));
    expectKept(field, ZEBDate::fromCode(5));
    // The third decimal is lost in the shown amount, so reading the text back would change the
    // value.
    expectKept(field, ZEBMoney{1.005});

    ZEBMultiLineEntryField lines(somewhere());
    expectKept(lines, ZEBString("one\r\ntwo\u00a0three"));

    for (const bool freeText : {false, true}) {
        ZEBComboBox combo(somewhere(), {.freeText = freeText});
        combo.addAscendingWithHandle("Home", 1);
        // No entry has the handle 99, and below, "HOME" differs from the entry in case. Neither
        // may be swapped for what the list offers.
        expectKept(combo, ZEBInt(99));
        expectKept(combo, ZEBString("Elsewhere"));
        expectKept(combo, ZEBString("HOME"));
        expectKept(combo, ZEBString());
    }

    ZEBListBox list(somewhere());
    list.addAsLastWithHandle("Home", 1);
    ZEBCheckBox box(somewhere());
    ZEBRadioButton radio(somewhere());
    ZEBRadioButtonGroup group(somewhere(), {8, 0});
    for (ZEBControl* control : std::vector<ZEBControl*>{&list, &box, &radio, &group}) {
        for (const int value : {1, 99, 0}) expectKept(*control, ZEBInt(value));
    }
}

TEST_F(Controls, AnEntryFieldComparesValuesAndLimitsTypingToWholeCharacters) {
    ZEBEntryField field(somewhere(), {.maxLength = 5});
    ZEBInt number = 12;
    field.setGeneralValue(number);
    // Numbers are compared by value, so "012" is no change from 12, while the text below counts a
    // change of case.
    Type(field, "012");
    EXPECT_FALSE(field.hasValueChanged(number));
    Type(field, "1x");
    EXPECT_TRUE(field.hasValueChanged(number));
    EXPECT_TRUE(field.inputFault());
    // Input that cannot be read counts as changed but leaves the passed value untouched.
    EXPECT_EQ(read(field, number), 12);

    ZEBString text = "ada";
    field.setGeneralValue(text);
    Type(field, "Ada");
    EXPECT_TRUE(field.hasValueChanged(text));
    // The emoji needs two UTF-16 units and just one of the five is left, so it is left out whole
    // instead of being cut in half.
    Type(field, "abcd\U0001F600");
    EXPECT_EQ(read(field, text), "abcd");
}

TEST_F(Controls, ACheckBoxChangesOnlyItsOwnBits) {
    const struct {
        CheckBoxOptions options;
        int before;
        bool checked;
        int afterClick;
    } cases[] = {
        {{}, 0, false, 1},
        {{}, 6, true, 0},
        {{.mask = 4}, 3, false, 7},
        {{.mask = 4}, 7, true, 3},
        {{.mask = 4, .inverted = true}, 3, true, 7},
        {{.inverted = true}, 1, false, 0},
    };
    // Without a mask a nonzero value is checked and a click writes 0 or 1. With mask 4 the other
    // bits survive: 3 becomes 7 and 7 becomes 3. Inverted, a clear bit is the checked state, so 3
    // starts out checked.
    for (const auto& [options, before, checked, afterClick] : cases) {
        ZEBCheckBox box(somewhere(), options);
        ZEBInt value = before;
        box.setGeneralValue(value);
        EXPECT_EQ(box.isChecked(), checked) << before;
        Click(box);
        EXPECT_TRUE(box.hasValueChanged(value));
        EXPECT_EQ(read(box, value), afterClick);
    }
}

TEST_F(Controls, ARadioGroupNumbersItsButtonsAndTakesThemWithIt) {
    {
        // The 0 holds the second place without a button. Button 9 is third yet reads as 4, which
        // fits values that double from place to place.
        ZEBRadioButtonGroup group(somewhere(), {8, 0, 9});
        group.setValue(1);
        Click(form, 9);
        EXPECT_EQ(group.value(), 4);
        // No single button stands for 7, so none is chosen and the value is 0.
        group.setValue(7);
        EXPECT_EQ(group.value(), 0);
    }
    EXPECT_EQ(FindChild(&form, 9), nullptr);
}

TEST_F(Controls, OnlyTheUsersChoiceInAComboBoxCallsItsHandler) {
    ZEBComboBox combo(somewhere());
    int calls = 0;
    combo.onSelect([&] { ++calls; });
    combo.addAscendingWithHandle("Work", 2);
    EXPECT_EQ(combo.currentIndex(), -1);
    // The handle is set before its entry exists. The box remembers it and selects "Home" as soon
    // as that is added.
    combo.setValue(1);
    combo.addAscendingWithHandle("Home", 1);
    EXPECT_EQ(combo.currentText(), "Home");
    // "Home" sorts before "Work" and is at 0, so this removes the selected entry and leaves
    // nothing selected.
    combo.removeEntry(0);
    EXPECT_EQ(combo.currentIndex(), -1);
    combo.setValue(99);
    EXPECT_EQ(calls, 0);

    Choose(form, id, "Work");
    // The 99 passed in makes it visible that the box really writes a result, also below, where
    // clearing the choice writes 0.
    EXPECT_EQ(read(combo, ZEBInt(99)), 2);
    PressKey(form, Qt::Key_Delete);
    EXPECT_EQ(read(combo, ZEBInt(99)), 0);
    EXPECT_EQ(calls, 2);
}

TEST_F(Controls, TypedTextSurvivesAFillAndMustNameAnEntryWhenAHandleIsStored) {
    ZEBComboBox combo(somewhere(), {.freeText = true});
    ZEBInt value;
    combo.setGeneralValue(value);
    // The typed text matches none of the entries added next, which is a fault as a handle is to be
    // stored. The later "Mill" matches it regardless of case and supplies handle 3.
    Type(combo, "mill");
    combo.addAscending({{"Work", 2}, {"Home", 1}});
    EXPECT_EQ(combo.currentText(), "mill");
    EXPECT_TRUE(combo.inputFault());
    combo.addAscending({{"Mill", 3}});
    EXPECT_FALSE(combo.inputFault());
    EXPECT_EQ(read(combo, value), 3);
}

TEST_F(Controls, BatchesAndSingleEntriesSortAlikeAndKeepTheSelection) {
    std::mt19937 random(1);
    ZEBComboBox combo(somewhere());
    // This entry keeps its place at the top, though by its text it would sort last.
    combo.addAsLastWithHandle("zzz first", 0);
    const Handle wanted = 40;
    combo.setValue(wanted);

    std::vector<ListEntry> all;
    while (all.size() < 400) {
        std::vector<ListEntry> batch(random() % 20 + 1);
        for (ListEntry& entry : batch) {
            // Six letters and nine digits give just 54 texts for 400 or more entries, so many are
            // equal or differ in case alone. The handles count up from 1 in the order of adding.
            entry = {QChar("aAbBcC"[random() % 6]) + ZEBString::number(random() % 9), Handle(all.size() + 1)};
            all.push_back(entry);
        }
        if (batch.size() % 3) {
            combo.addAscending(batch);
        } else {
            for (const ListEntry& entry : batch) combo.addAscendingWithHandle(entry.text, entry.handle);
        }
        // Entry 40 is selected once it has been added, and later insertions before it must not
        // shift the selection to a neighbour.
        ASSERT_EQ(combo.selectedHandle(), all.size() >= wanted ? wanted : 0);
    }
    // A stable sort keeps equal texts in the order they were added, so the box must place a new
    // entry behind its equals, whether added singly or in a batch.
    std::ranges::stable_sort(all, [](auto& a, auto& b) { return CompareText(a.text, b.text) < 0; });
    EXPECT_EQ(combo.itemText(0), "zzz first");
    for (int index = 0; const ListEntry& entry : all) ASSERT_EQ(combo.handleAt(++index), entry.handle);
}

TEST_F(Controls, AListBoxFindsAHandlesPlaceAndOpensTheMarkedEntryOnEnter) {
    ZEBListBox list(somewhere());
    list.addAsLastWithHandle("two", 2);
    list.addAsLastWithHandle("five", 5);
    int insertAt = 0;
    EXPECT_EQ(list.locateHandle(3, &insertAt), -1);
    // Handle 3 is absent, and its place would be between 2 and 5, at index 1.
    EXPECT_EQ(insertAt, 1);

    Handle opened = 0;
    list.onEnter([&] { opened = list.selectedHandle(); });
    // A child made after its form was shown stays hidden until it is shown itself, and a hidden
    // one cannot take the focus.
    list.show();
    list.setFocus(Qt::TabFocusReason);
    PressKey(form, Qt::Key_Return);
    // The test selects no entry itself, so Enter opens the first one.
    EXPECT_EQ(opened, 2u);
}

}  // namespace
