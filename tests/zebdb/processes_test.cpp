// Several processes on one database, and processes that die.
#include <map>
#include <random>
#include <set>
#include <thread>

#include "tests/support/child_process.h"
#include "tests/zebdb/notes_fixture.h"
#include "zebdb/transaction.h"
#include "zebitems/model/index/quick_list.h"

namespace {

class Processes : public NotesTest {
protected:
    /// Starts another process on the database, then opens it here too, both in multi-user mode.
    std::unique_ptr<ChildProcess> share(const std::function<void(const Line&)>& job) {
        // An SQLite connection must not be carried into another process, so the database is closed
        // before the child starts, and each side opens its own.
        CloseItemDatabase();
        program.multiUser = true;
        auto child = std::make_unique<ChildProcess>([&](const Line& parent) {
            open();
            job(parent);
        });
        open();
        return child;
    }

    RecNums listed() const {
        QByteArray text;
        EXPECT_EQ(LoadQuickList(noteType, text), RC_OK);
        RecNums numbers;
        for (QuickListReader reader(text); const auto line = reader.next();) numbers.push_back(line->recNum);
        return numbers;
    }
};

// Kills a writing process 200 times at random moments and checks after each kill that the saves it
// reported are there and whole. At the end the indexes and the quick list must agree with the
// records themselves.
TEST_F(Processes, AKilledWriterLosesNoSaveThatReturned) {
    const int byText = AddIndex("text", noteType, {textField});
    AddQuickList("list", noteType);
    // Several pages long, so that a record can be caught half written.
    const auto textFor = [](RecNum number) { return ZEBString("%1 ").arg(number, 6).repeated(1500); };

    std::mt19937 random;
    // Records that were there before the first writer are not checked, and each round checks just
    // what is new since the last.
    RecNum checkedTo = ItemDb()->numRecs();
    for (int round = 0; round < 200; ++round) {
        CloseItemDatabase();
        program.multiUser = round % 4 == 0;
        ChildProcess writer([&](const Line& parent) {
            open();
            // The first message says that the database is open. After that a number is sent once
            // its save has returned, so the parent knows what must survive. The text is made from
            // the number that the note is about to get.
            for (parent.send(); !HasFailure();) parent.send(addNote(textFor(ItemDb()->numRecs() + 1)));
        });
        // Now and then it dies while it is still opening.
        if (round % 10 != 0) writer.receive();
        // Timing a whole save first lets the kill fall anywhere in the next, however slow the machine is.
        RecNum returned = 0;
        std::chrono::nanoseconds span = std::chrono::milliseconds(6);
        // Round 1 times a save; round 10 does not, although 10 % 3 is 1, because it has not waited
        // for the database to open and keeps the 6 ms.
        if (round % 3 == 1 && round % 10 != 0) {
            const auto start = std::chrono::steady_clock::now();
            returned = writer.receive().value_or(0);
            span = std::chrono::steady_clock::now() - start;
        }
        // Sleeps for a random part of the span: with 6 ms and a remainder of 500 it is 3 ms.
        std::this_thread::sleep_for(span * (random() % 1000) / 1000);
        writer.kill();
        while (const auto number = writer.receive()) returned = *number;

        open();
        // There may be more records than reported, as the kill can fall between a save and the
        // sending of its number.
        ASSERT_GE(ItemDb()->numRecs(), returned) << "round " << round;
        while (checkedTo < ItemDb()->numRecs()) {
            ++checkedTo;
            ASSERT_TRUE(textOf(FetchItem(checkedTo)) == textFor(checkedTo)) << "round " << round;
        }
    }

    RecNums stored;
    // Walks by number over all types and picks the notes by hand, so that the result does not
    // depend on the type index, which is checked against it.
    for (const RecNum number : Walked(0, anyType)) {
        if (FetchItem(number)->recType() == noteType) stored.push_back(number);
    }
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(Walked(itemTypeIndexNum, noteType), stored);
    // The texts begin with the number padded to six places, so their order is that of the numbers:
    // "     9" comes before "    10".
    EXPECT_EQ(Walked(byText, noteType), stored);
    EXPECT_EQ(listed(), stored);
}

TEST_F(Processes, NeverGetTheSameNumber) {
    constexpr std::size_t each = 60;
    const int byText = AddIndex("text", noteType, {textField});
    AddQuickList("list", noteType);
    const auto other = share([&](const Line& parent) {
        // Waits for the parent's signal, so that both processes add their notes at the same time.
        parent.receive();
        for (std::size_t n = 0; n < each; ++n) parent.send(addNote("theirs"));
    });
    other->send();
    std::set<RecNum> numbers;
    for (std::size_t n = 0; n < each; ++n) numbers.insert(addNote("mine"));
    while (const auto number = other->receive()) numbers.insert(*number);

    EXPECT_TRUE(other->succeeds());
    // A number given out twice would leave the set with fewer than 2 * 60 = 120 entries.
    EXPECT_EQ(numbers.size(), 2 * each);
    EXPECT_EQ(allTexts(byText), ZEBString("mine").repeated(each) + ZEBString("theirs").repeated(each));
    // The quick list runs by number, as the set does, however the two processes took turns.
    EXPECT_EQ(listed(), RecNums(numbers.begin(), numbers.end()));
}

TEST_F(Processes, ARecordInUseIsRefusedUntilItsLastHolderLetsGoOrDies) {
    const RecNum released = addNote("released");
    const RecNum held = addNote("held");
    const auto other = share([&](const Line& parent) {
        const auto holder = FetchItem(held, {.forChange = true});
        // Letting go of one of two holds in the same process must not free the record, since
        // `holder` still has it.
        FetchItem(held, {.forChange = true})->unuse();
        // The returned pointer ends with the statement, and the hold on this record with it.
        FetchItem(released, {.forChange = true});
        const auto added = newNote("added");
        // Taken into use before it has a number; the hold must carry over to the one that the save
        // gives it.
        ASSERT_EQ(added->use(), RC_OK);
        ASSERT_EQ(added->save(), RC_OK);
        parent.send(added->recNum);
        // Blocks here so that `holder` and `added` stay alive until the process is killed.
        parent.receive();
    });
    const RecNum added = other->receive().value_or(0);

    EXPECT_TRUE(FetchItem(released, {.forChange = true}));
    for (int refusals = 0; refusals < 3; ++refusals) messages.expectMessage("in use by another user");
    EXPECT_FALSE(FetchItem(held, {.forChange = true}));
    EXPECT_EQ(FetchItem(held)->deleteRec(), RC_IN_USE);
    EXPECT_EQ(FetchItem(added)->use(), RC_IN_USE);

    other->kill();
    change(FetchItem(held, {.forChange = true}), "mine");
}

TEST_F(Processes, SeeEachOthersChangesEvenInTheMiddleOfAWalk) {
    const RecNum first = addNote("a");
    addNote("b");
    const RecNum last = addNote("c");
    const auto other = share([&](const Line& parent) {
        parent.receive();
        change(FetchItem(first), "A");
        change(FetchItem(last), "C");
        AddIndex("text", noteType, {textField});
    });

    const auto stale = FetchItem(first);
    const std::uint64_t stamp = ItemDb()->typeStamp(noteType);
    ZEBString visited;
    for (const auto& note : notes().records()) {
        visited += textOf(note);
        // The other process makes its changes just after "b" is visited. By then "a" has been
        // passed, so its new text is not seen, while "c" is still ahead and comes out as "C".
        if (visited != "ab") continue;
        other->send();
        EXPECT_TRUE(other->succeeds());
    }
    EXPECT_EQ(visited, "abC");
    EXPECT_NE(ItemDb()->typeStamp(noteType), stamp);

    stale->setField(textField, ZEBString("mine"));
    messages.expectMessage("was changed elsewhere");
    EXPECT_EQ(stale->save(), RC_STALE);

    // The index was made by the other process in the middle of the walk. A save here must enter
    // "0" into it all the same, and its number has to be looked up by name.
    addNote("0");
    EXPECT_EQ(allTexts(FindIndexNumGivenRecNum(nullptr, FindIndexItemGivenName("text")->recNum)), "0AbC");
}

TEST_F(Processes, AnIndexStaysRightWhenOneThatNeverOpenedItSaves) {
    const int byText = AddIndex("text", noteType, {textField});
    AddQuickList("list", noteType);
    const RecNum moved = addNote("a");
    const RecNum kept = addNote("m");
    const auto other = share([&](const Line& parent) {
        // Makes this process forget the indexes and how to refresh them, so that it saves without
        // knowing of the one on the text.
        ItemDb()->indexes().setRefresher({});
        ItemDb()->indexes().assign({});
        parent.receive();
        change(FetchItem(moved), "z");
        parent.send(addNote("b"));
    });
    EXPECT_EQ(allTexts(byText), "am");
    other->send();
    const RecNum added = other->receive().value_or(0);

    // By text the notes are now "b", "m", "z"; by number they are still moved, kept, added, which
    // gives "zmb".
    EXPECT_EQ(allTexts(byText), "bmz");
    EXPECT_EQ(allTexts(), "zmb");
    EXPECT_EQ(listed(), (RecNums{moved, kept, added}));
}

TEST_F(Processes, SingleUserAndMultiUserModeShutEachOtherOut) {
    const struct {
        OpenMode first, second;
        const char* reason;
    } cases[] = {
        {OpenMode::exclusive, OpenMode::exclusive, "in single-user mode"},
        {OpenMode::exclusive, OpenMode::shared, "in single-user mode"},
        {OpenMode::shared, OpenMode::exclusive, "in multi-user mode"},
    };
    CloseItemDatabase();
    for (const auto& [first, second, reason] : cases) {
        const ChildProcess other([&, mode = first](const Line& parent) {
            const ZEBDb db(dbFile(), mode);
            parent.send(db.openResult());
            parent.receive();
        });
        // Receiving the result makes sure that the first process has the database open before the
        // second open is tried. The child then keeps it open until this round ends.
        ASSERT_EQ(other.receive(), RC_OK);
        messages.expectMessage(reason);
        // The reason names the mode of the process that came first, not of the one refused.
        EXPECT_EQ(ZEBDb(dbFile(), second).openResult(), RC_IN_USE);
    }
    open();
}

TEST_F(Processes, ASaveGivesUpOnADatabaseThatStaysLocked) {
    const auto other = share([&](const Line& parent) {
        // The child begins its transaction after the parent has opened the database, so the lock
        // meets the save and not the opening.
        parent.receive();
        const ZEBTransaction transaction(*ItemDb());
        parent.send();
        parent.receive();
    });
    other->send();
    other->receive();
    const auto note = newNote("waiting");
    messages.expectMessage("database is in use");
    EXPECT_EQ(note->save(), RC_IN_USE);

    // The lock goes with the process that held it, and the refused note can be saved without
    // further steps.
    other->kill();
    EXPECT_EQ(note->save(), RC_OK);
}

}  // namespace
