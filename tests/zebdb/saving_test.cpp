/*
 * Checks what a save leaves behind when it succeeds, is refused as stale or is undone with its
 * transaction. Records, index entries, quick list lines and type stamps are compared afterwards,
 * since they have to change or go back together. Further tests read from worker threads while the
 * main thread writes, and count the files that a finished worker leaves open.
 */
#include <QDir>

#include <atomic>
#include <thread>

#include "tests/zebdb/notes_fixture.h"
#include "zebdb/transaction.h"
#include "zebitems/model/index/quick_list.h"

namespace {

using Saving = NotesTest;

TEST_F(Saving, RefusesToOverwriteAChangeThatTheRecordHasNotSeen) {
    const RecNum number = addNote("first");
    const auto mine = FetchItem(number);
    ASSERT_EQ(FetchItem(number)->save(), RC_OK);
    EXPECT_FALSE(mine->isStale()) << "saving the same values is no change";

    change(FetchItem(number), "theirs");
    EXPECT_TRUE(mine->isStale());
    mine->setField(textField, ZEBString("mine"));
    messages.expectMessage("was changed elsewhere");
    EXPECT_EQ(mine->save(), RC_STALE);
    EXPECT_EQ(textOf(mine), "mine");
    EXPECT_EQ(allTexts(), "theirs");

    // Loading again is the way out of a stale record: it drops the unsaved text and takes up the
    // stored one.
    ASSERT_EQ(mine->load(number), RC_OK);
    change(mine, textOf(mine) + " and mine");
    EXPECT_EQ(allTexts(), "theirs and mine");
}

TEST_F(Saving, AnUndoneScopeTakesBackItsRecordsEntriesAndLines) {
    const int byText = AddIndex("text", noteType, {textField});
    AddQuickList("list", noteType);
    const auto old = FetchItem(addNote("m"));
    const auto added = newNote("a");
    {
        ZEBTransaction outer(*ItemDb());
        addNote("z");
        {
            // Never committed, so the scope's end undoes it: "a" disappears and "b" is "m" again,
            // while the outer "z" remains.
            const ZEBTransaction inner(*ItemDb());
            ASSERT_EQ(added->save(), RC_OK);
            change(old, "b");
            EXPECT_EQ(allTexts(byText), "abz");
        }
        EXPECT_EQ(allTexts(byText), "mz");
        ASSERT_EQ(outer.commit(), RC_OK);
    }
    EXPECT_EQ(added->recNum, 0U);
    // The object keeps "b" although the database is back at "m", so it counts as changed.
    EXPECT_TRUE(old->isChanged());
    QByteArray text;
    ASSERT_EQ(LoadQuickList(noteType, text), RC_OK);
    EXPECT_EQ(text,
              ZEBString("QuickList\n%1m\n%2z\n").arg(old->recNum, -10).arg(old->recNum + 1, -10).toUtf8());

    const std::uint64_t stamp = ItemDb()->typeStamp(noteType);
    {
        // Here the inner scope commits and the outer does not, which undoes the save all the same.
        const ZEBTransaction outer(*ItemDb());
        ZEBTransaction inner(*ItemDb());
        ASSERT_EQ(old->save(), RC_OK);
        ASSERT_EQ(inner.commit(), RC_OK);
    }
    EXPECT_EQ(allTexts(byText), "mz");
    // The stamp moves on even when the save is undone, so a new stamp does not prove that a record
    // differs.
    EXPECT_NE(ItemDb()->typeStamp(noteType), stamp);
    EXPECT_EQ(old->save(), RC_OK) << "an undone save does not make the record stale";
}

TEST_F(Saving, WorkersSeeOnlyWholeTransactions) {
    const int byText = AddIndex("text", noteType, {textField});
    AddQuickList("list", noteType);
    std::atomic<bool> done = false;
    std::thread reader([&] {
        while (!done) {
            // Odd rounds add "undone" and "right" without a commit; the 20 even ones commit a
            // "left" with a "right". Unequal counts would mean that half a transaction was seen.
            EXPECT_FALSE(allTexts(byText).contains("undone"));
            QByteArray text;
            EXPECT_EQ(LoadQuickList(noteType, text), RC_OK);
            EXPECT_EQ(text.count("left"), text.count("right"));
        }
        EXPECT_EQ(allTexts(byText), ZEBString("left").repeated(20) + ZEBString("right").repeated(20));
    });
    for (int round = 0; round < 40; ++round) {
        ZEBTransaction transaction(*ItemDb());
        addNote(round % 2 ? "undone" : "left");
        addNote("right");
        if (round % 2 == 0) {
            EXPECT_EQ(transaction.commit(), RC_OK);
        }
    }
    done = true;
    reader.join();
}

TEST_F(Saving, AWorkersConnectionEndsWithTheWorker) {
    const RecNum number = addNote("text");
    const auto filesAfterAWorker = [&] {
        std::thread([&] { EXPECT_EQ(textOf(FetchItem(number)), "text"); }).join();
        return QDir("/proc/self/fd").count();
    };
    // Counted after a first worker, so that files opened once and kept do not matter.
    const auto before = filesAfterAWorker();
    EXPECT_EQ(filesAfterAWorker(), before);
}

}  // namespace
