/*
 * Kills processes in the middle of writing and checks that the database keeps each save they
 * acknowledged. The parent starts one or four writers per round, counts the record numbers they
 * send, and kills them one after another while the rest go on. It then opens the database itself
 * and holds the counter stored in each note against its own count. The counts carry over from
 * round to round, as the data does.
 */
#include <list>
#include <random>

#include "tests/faults/linked_notes.h"
#include "tests/support/child_process.h"

namespace {

class KilledWriters : public LinkedNotes, public testing::WithParamInterface<int> {
protected:
    /// Makes, changes, links, unlinks, deletes and undeletes notes until it is killed, and acknowledges each
    /// save by the note's number. Every save of a note counts up its field of saves.
    void write(const Line& parent, unsigned seed) {
        messages.allow("changed elsewhere");
        messages.allow("in use by another user");
        ASSERT_EQ(OpenItemDatabase(&module), RC_OK);
        std::mt19937 random(seed);
        // Picks from firstNote up to the last record: with 20 and 24, the remainder of a division
        // by 5 gives 20 to 24.
        const auto anyNote = [&] { return firstNote + random() % (ItemDb()->numRecs() - firstNote + 1); };

        while (!HasFailure()) {
            // Deleted notes are fetched too, so that some get undeleted below.
            const Fetch how{.forChange = random() % 2 == 0, .includeDeleted = true};
            const auto note = random() % 12 == 0 ? NewItem(noteType) : FetchItem(anyNote(), how);
            if (!note) continue;
            note->setField(textField, ZEBString::number(random()));
            note->setField(savesField, ZEBInt(note->field<ZEBInt>(savesField) + 1));
            if (const int links = note->linkList.count(); links > 0 && random() % 2 == 0)
                note->linkList.removeLink(note->linkList.at(links)->linkedRecNum.asRecNum(),
                                          BackLink::remove);
            if (const RecNum other = anyNote(); other != note->recNum && !note->isDeleted())
                note->addLink(other);

            const ResultCode result = note->isDeleted()   ? note->undeleteRec()
                                      : random() % 8 == 0 ? note->deleteRec()
                                                          : note->save();
            // Being stale or in use is a normal outcome among competing writers; such a save is
            // not acknowledged.
            ASSERT_THAT(result, testing::AnyOf(RC_OK, RC_STALE, RC_IN_USE));
            // Sent only after the save has returned, so a number that reaches the parent stands
            // for a finished save.
            if (result == RC_OK) parent.send(note->recNum);
        }
    }

    RecNum firstNote = 0;
};

TEST_P(KilledWriters, LoseNoAcknowledgedSaveAndLeaveLinksAndIndexesWhole) {
    firstNote = addRecord(noteType)->recNum;
    program.multiUser = GetParam() > 1;
    std::mt19937 random(11);
    std::map<RecNum, int> acknowledged;

    // One writer gets 16 rounds and four get 4, so 16 writers are killed either way.
    for (int round = 0; round < 16 / GetParam() && !HasFailure(); ++round) {
        // Closed before the writers start; each opens the database for itself.
        CloseItemDatabase();
        std::list<ChildProcess> writers;
        for (int count = 0; count < GetParam(); ++count)
            writers.emplace_back([&, seed = random()](const Line& parent) { write(parent, seed); });
        // They die one by one, so that the others meet what each left half done.
        for (; !writers.empty(); writers.pop_front()) {
            // Three saves from every living writer show that all are at work before the next one
            // dies.
            for (int saves = 0; saves < 3; ++saves) {
                for (const ChildProcess& writer : writers) {
                    const auto number = writer.receive();
                    ASSERT_TRUE(number) << "a writer ended by itself";
                    ++acknowledged[*number];
                }
            }
            usleep(random() % 10'000);
            // Numbers sent before the kill may still be waiting to be read, and they count as
            // well.
            writers.front().kill();
            while (const auto number = writers.front().receive()) ++acknowledged[*number];
        }

        ASSERT_EQ(OpenItemDatabase(&module), RC_OK);
        // The stored count may be higher: a writer can die after its save but before sending the
        // number.
        for (const auto& [number, saves] : acknowledged)
            EXPECT_GE(stored(number)->field<ZEBInt>(savesField).value(), saves) << "record " << number;
        expectConsistent();
    }
}

INSTANTIATE_TEST_SUITE_P(AloneAndFourOnOneFolder, KilledWriters, testing::Values(1, 4));

}  // namespace
