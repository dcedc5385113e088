#include "tests/support/full_disk.h"

#include "tests/faults/linked_notes.h"

namespace {

/// The parameter is whether the folder is shared, which decides on the kind of journal.
class FullDisk : public LinkedNotes, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        LinkedNotes::SetUp();
        // Each note has pages of its own, so that the disk can fill between any two of them.
        for (const char letter : {'a', 'b', 'c', 'd'})
            notes.push_back(addRecord(noteType, {ZEBString(6000, letter)})->recNum);
        program.multiUser = GetParam();
        reopen();
    }

    /// Tries `operation` with more and more room until it succeeds. Each failure must have been explained in
    /// words that contain `explanation`, and is followed by `afterFailure`.
    static void tryWithGrowingRoom(const char* explanation, const std::function<ResultCode()>& operation,
                                   const std::function<void()>& afterFailure) {
        constexpr rlim_t step = 4096;
        for (rlim_t room = 0; !HasFailure(); room += step + room / 8) {
            SCOPED_TRACE(room);
            std::optional<HeardMessages> heard(std::in_place);
            const ResultCode result = [&] {
                const auto full = FillDisk(room);
                return operation();
            }();
            if (result == RC_OK) {
                EXPECT_GT(room, 0U);
                EXPECT_EQ(heard->join('\n'), "");
                return;
            }
            EXPECT_THAT(heard->join('\n').toStdString(), testing::HasSubstr(explanation));
            EXPECT_EQ(heard->size(), 1) << qPrintable(heard->join('\n'));
            heard.reset();
            afterFailure();
        }
    }

    RecNums notes;
};

TEST_P(FullDisk, RefusesALinkedSaveWholeWhereverItFills) {
    const auto note = NewItem(noteType);
    for (const RecNum partner : notes) note->addLink(partner);
    tryWithGrowingRoom(
        "disk is full", [&] { return note->save(); },
        [&] {
            EXPECT_EQ(ItemDb()->numRecs(), notes.back());
            for (const RecNum partner : notes) EXPECT_TRUE(stored(partner)->linkList.isEmpty());
            expectConsistent();
        });
    for (const RecNum partner : notes) EXPECT_TRUE(stored(partner)->linkList.findLink(note->recNum));
    expectConsistent();
}

TEST_P(FullDisk, AbortsAReindexAndLeavesTheIndexesUsable) {
    tryWithGrowingRoom(
        "Reindex has been aborted", [] { return ReindexAllItemIndexes(); }, [&] { expectConsistent(); });
    reopen();
    expectConsistent();
}

INSTANTIATE_TEST_SUITE_P(InBothModes, FullDisk, testing::Bool());

}  // namespace
