/*
 * Puts links, which are kept in both records, under random edits, killed processes and locked
 * partners. Each time the two sides must agree afterwards. The tests with a second process close
 * the database, fork, and open it again in both processes, and a byte through a pipe tells the
 * parent when the child has got far enough. The child never returns into the test: it is killed,
 * or it exits on the spot.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <random>
#include <set>

#include "tests/zebitems/model/link/link_fixture.h"
#include "zebitems/module/module.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Another process on the same data folder. It is killed when this object ends.
class OtherProcess {
public:
    /// Returns once the job has called the function that it is given. The database must be closed.
    OtherProcess(ZEBModule& module, const std::function<void(const std::function<void()>& ready)>& job) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        pid_ = fork();
        if (pid_ == 0) {
            if (OpenItemDatabase(&module) == RC_OK) job([&] { std::ignore = write(ends[1], "!", 1); });
            // Leaves at once, without running the rest of the test or the destructors copied from
            // the parent.
            _exit(1);
        }
        // With the parent's own writing end closed, the read below ends with 0 bytes if the child
        // dies early, where it would otherwise wait forever.
        close(ends[1]);
        char sign = 0;
        EXPECT_EQ(read(ends[0], &sign, 1), 1);
        close(ends[0]);
    }
    ~OtherProcess() {
        // After a failed fork the number is -1, and kill would then signal every process it may
        // reach.
        if (pid_ <= 0) return;
        int status = 0;
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
    }

private:
    pid_t pid_;
};

TEST_F(Links, RandomChangesAgreeWithAModel) {
    std::mt19937 random(4);
    Numbers all = {a, b, c};
    std::set<RecNum> deleted;
    // Both directions of every link. Deleting a record only hides its links.
    std::multiset<std::pair<RecNum, RecNum>> model;
    // The pairs are kept sorted, so the numbers come out ascending. Partners that are deleted are
    // passed over, but their links stay in the model.
    const auto expected = [&](RecNum from) {
        Numbers numbers;
        for (const auto& [one, other] : model) {
            if (one == from && !deleted.contains(other)) numbers.push_back(other);
        }
        return numbers;
    };
    const auto pick = [&](const Numbers& numbers) { return numbers[random() % numbers.size()]; };

    for (int step = 0; step < 1500; ++step) {
        const RecNum number = pick(all);
        const RecNum other = pick(all);
        if (random() % 3 == 0) openWindow(other);
        if (random() % 3 == 0) windows.erase(pick(all));
        // If the record is open in a window, that very object is changed, as a user would do.
        auto item = windows.contains(number) ? Hold(windows[number].get()) : stored(number);
        const Numbers linked = expected(number);
        const unsigned action = random() % 20;

        // The erase tells whether the record was deleted. If so, restoring it is all this step
        // does.
        if (deleted.erase(number)) {
            ASSERT_EQ(item->undeleteRec(), RC_OK);
        } else if (action < 4) {
            deleted.insert(number);
            ASSERT_EQ(item->deleteRec(), RC_OK);
        } else if (action == 4 && all.size() < 12) {
            const auto copy = item->copyRec();
            ASSERT_EQ(copy->save(), RC_OK);
            all.push_back(copy->recNum);
            // A copy takes over the links to live partners only, and each partner gets a link
            // back.
            for (const RecNum partner : linked)
                model.insert({{copy->recNum, partner}, {partner, copy->recNum}});
        } else if (action == 5) {
            item.reset();
            windows.clear();
            reopen();
        } else {
            // With fewer than twelve records, actions 6 to 10 only remove, 11 to 14 remove and add
            // in one save, and 15 to 19 only add.
            if (action < 15 && !linked.empty()) {
                const RecNum partner = pick(linked);
                item->linkList.removeLink(partner, BackLink::remove);
                // Erasing by iterator takes out one pair. Erasing by value would also drop a
                // second link between the same two records.
                model.erase(model.find({number, partner}));
                model.erase(model.find({partner, number}));
            }
            if (action > 10 && other != number && !deleted.contains(other)) {
                item->addLink(other);
                model.insert({{number, other}, {other, number}});
            }
            ASSERT_EQ(item->save(), RC_OK);
        }

        for (const RecNum live : all) {
            if (deleted.contains(live)) continue;
            Numbers actual = linksOf(live);
            std::ranges::sort(actual);
            ASSERT_EQ(actual, expected(live)) << "record " << live << " after step " << step;
        }
    }
}

TEST_F(Links, AKilledSaveLeavesEveryPartnerLinkedOrNone) {
    Numbers partners;
    for (int n = 0; n < 12; ++n) partners.push_back(addRecord(noteType)->recNum);
    std::mt19937 random(9);
    std::set<std::size_t> outcomes;

    for (int round = 0; round < 40; ++round) {
        CloseItemDatabase();
        {
            const OtherProcess writer(module, [&](const auto& ready) {
                const auto item = stored(a);
                const auto toggleLinks = [&] {
                    for (const RecNum partner : partners) {
                        // RC_END means that there was no link to remove, so each pass turns all
                        // links on or all off before its single save.
                        if (item->linkList.removeLink(partner, BackLink::remove) == RC_END)
                            item->addLink(partner);
                    }
                    return item->save() == RC_OK;
                };
                // One save is let through, so that both outcomes are met however slow the machine is.
                bool saved = toggleLinks();
                ready();
                while (saved) saved = toggleLinks();
            });
            // The writer runs for up to 40 milliseconds more, and the end of the block then kills
            // it, most likely in the middle of its work.
            usleep(random() % 40'000);
        }
        ASSERT_EQ(OpenItemDatabase(&module), RC_OK);

        const Numbers linked = linksOf(a);
        // One save covers all twelve partners, so a mixture would mean that half a save had been
        // kept.
        ASSERT_TRUE(linked.empty() || linked == partners);
        for (const RecNum partner : partners)
            ASSERT_EQ(linksOf(partner), linked.empty() ? Numbers() : Numbers{a});
        outcomes.insert(linked.size());
    }
    // The assertions above let only the sizes 0 and 12 through, so two outcomes mean that both
    // states were met.
    EXPECT_EQ(outcomes.size(), 2u) << "the writer never got to save";
    reopen();
}

TEST_F(Links, APartnerInUseElsewhereIsReportedAndCaughtUpLater) {
    link(a, b);
    link(c, b);
    CloseItemDatabase();
    // Set before the fork, so that the child inherits it and both processes open the database for
    // several users.
    program.multiUser = true;
    auto user = std::make_unique<OtherProcess>(module, [&](const auto& ready) {
        const auto inUse = FetchItem(b, {.forChange = true});
        ready();
        // The child keeps the record in use until it is killed.
        pause();
    });
    ASSERT_EQ(OpenItemDatabase(&module), RC_OK);

    auto item = stored(a);
    item->linkList.removeLink(b, BackLink::remove);
    messages.expectMessage("The link will not be deleted.");
    // The save succeeds although the partner cannot be changed, and both records keep the link, so
    // the two sides still agree.
    EXPECT_EQ(item->save(), RC_OK);
    messages.expectMessage("The link will not be deleted.");
    EXPECT_EQ(stored(c)->deleteRec(), RC_OK);
    EXPECT_THAT(linksOf(a), ElementsAre(b));
    EXPECT_THAT(linksOf(b), ElementsAre(a, c));

    // Ending the other process frees the partner. Saving the same object again then carries out
    // the removal that was put off.
    user.reset();
    EXPECT_EQ(item->save(), RC_OK);
    EXPECT_EQ(stored(c)->undeleteRec(), RC_OK);
    EXPECT_THAT(linksOf(a), IsEmpty());
    EXPECT_THAT(linksOf(b), ElementsAre(c));
    item.reset();
    reopen();
}

}  // namespace
