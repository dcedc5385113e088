/*
 * Gives database tests a type of their own, whose records hold one text, and turns walks into
 * strings that can be compared at a glance. Tests store notes, change them, and then check the
 * joined texts, so one comparison covers both which records are found and their order.
 */
#pragma once

#include "tests/support/data_fixture.h"
#include "tests/support/index_helpers.h"
#include "zebdb/database.h"
#include "zebitems/module/module.h"

/// A database with one user's type, whose records have a text.
class NotesTest : public DataTest {
protected:
    static constexpr FieldNum textField = 1;

    void SetUp() override {
        DataTest::SetUp();
        noteType = defineType("Note", {{FIELD_TYPE_STRING, "Text"}});
    }

    RecPtr<ZEBItem> newNote(const ZEBString& text) const {
        auto note = NewItem(noteType);
        note->setField(textField, text);
        return note;
    }
    RecNum addNote(const ZEBString& text) { return addRecord(noteType, {text})->recNum; }
    // A null record gives "(none)", so a step past the end of a walk compares like a text.
    static ZEBString textOf(const RecPtr<ZEBItem>& note) {
        return note ? note->field<ZEBString>(textField) : "(none)";
    }
    static void change(const RecPtr<ZEBItem>& note, const ZEBString& text) {
        note->setField(textField, text);
        EXPECT_EQ(note->save(), RC_OK);
    }
    /// Joined, in the order of an index.
    ZEBString allTexts(int indexNum = 0) const {
        // Notes added as "c", "a" give "ca" by number, index 0, and "ac" through an index on the
        // text.
        ZEBString texts;
        for (const RecNum number : Walked(indexNum, noteType)) texts += textOf(FetchItem(number));
        return texts;
    }
    /// After CloseItemDatabase().
    void open() { ASSERT_EQ(OpenItemDatabase(&module), RC_OK); }
    ZEBItemDef& notes() const { return *ZEBItemDef::find(noteType); }
    ZEBString dbFile() const { return folder.filePath(itemDbFileName); }

    RecType noteType = 0;
};
