/*
 * Checks deferred and muted messages, a background thread's messages, file saves and file name
 * extensions. The message tests announce what they expect to a MessageLog, cause it, and ask
 * isSatisfied before and after the moment of delivery. That moment is the end of the outer
 * deferral in one test and a run of the event loop in the other.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <csignal>

#include "tests/support/message_log.h"
#include "zebprog/core/background_thread.h"
#include "zebprog/core/file.h"

namespace {

TEST(Messages, WaitForTheOutermostDeferralAndMutedOnesNeverCome) {
    MessageLog messages;
    messages.expectMessage("later");
    {
        const DeferMessages outer;
        {
            const DeferMessages inner;
            ZEBMsg::userMsg("later");
            const MuteMessages mute;
            ZEBMsg::userMsg("never");
        }
        EXPECT_FALSE(messages.isSatisfied());
    }
    EXPECT_TRUE(messages.isSatisfied());
}

TEST(BackgroundThread, HandsItsMessagesOverAndWakesWhenStopped) {
    MessageLog messages;
    messages.expectMessage("question", MSG_YES);
    messages.expectCheck("broken");
    ZEBBackgroundThread thread;
    thread.start([&] {
        EXPECT_EQ(ZEBMsg::userMsg("question", MsgStyle::yesNo), MSG_CANCEL);
        Check(false, "broken");
        EXPECT_FALSE(thread.sleepFor(std::chrono::hours(1)));
    });
    // The thread asks for an hour's sleep, so this ends soon because stopping cuts the sleep short
    // and makes sleepFor return false.
    thread.waitFor(true);
    EXPECT_FALSE(thread.isRunning());
    EXPECT_FALSE(messages.isSatisfied());
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.isSatisfied());
}

TEST(Files, AWriteThatFailsLeavesTheOldContents) {
    const QTemporaryDir folder;
    const ZEBFile file(folder.filePath("list.dbi"));
    QByteArray contents;
    EXPECT_EQ(file.load(contents), RC_OPEN_FAILED);
    ASSERT_EQ(file.save("old"), RC_OK);

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Four bytes hold "old" but not "much longer". With SIGXFSZ ignored the overrun becomes a
    // write error instead of ending the process, and the unchanged hard limit lets the soft one be
    // raised again.
    const rlimit fullDisk{4, limit.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const ResultCode result = file.save("much longer");
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(result, RC_WRITE_FAILED);
    ASSERT_EQ(file.load(contents), RC_OK);
    EXPECT_EQ(contents, "old");
}

TEST(Files, OnlyTheLastNamesExtensionIsReplaced) {
    const struct {
        ZEBString name, expected;
    } cases[] = {{"a.b/item.db", "a.b/item.dbi"}, {"a.b/item", "a.b/item.dbi"}, {"a.b/", "a.b/"}};
    for (auto [name, expected] : cases) {
        // A path that ends in a slash has no name to extend, so it is refused and left as it was.
        EXPECT_EQ(FormatFileName(name, ".dbi"), expected.endsWith(".dbi") ? RC_OK : RC_REFUSED);
        EXPECT_EQ(name, expected);
    }
}

}  // namespace
