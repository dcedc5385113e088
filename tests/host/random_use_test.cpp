// Random clicks and keys. The suite makes a short run with a fixed seed; for a long one, best in the asan
// build:
//
//     TALLYBOX_RANDOM_SEED=7 TALLYBOX_RANDOM_SECONDS=600 build/asan/bin/host_test
//     --gtest_filter='RandomUse.*'
//
// TALLYBOX_RANDOM_TRACE=1 prints every gesture. A hang ends the test by an alarm signal.

#include <QApplication>
#include <QDeadlineTimer>

#include <iostream>

#include "tests/host/program_fixture.h"
#include "tests/host/random_user.h"
#include "zebdb/database.h"
#include "zebitems/model/item/item_def.h"
#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"

namespace {

class RandomUse : public ProgramTest {
protected:
    /// Starts the program, works in it and quits with whatever is open; again and again until the time is up.
    void run(bool redesigns) {
        const int seed = qEnvironmentVariableIntValue("TALLYBOX_RANDOM_SEED");
        const std::chrono::seconds duration(qEnvironmentVariableIntValue("TALLYBOX_RANDOM_SECONDS"));
        RandomUser user(seed, {.redesigns = redesigns,
                               .hurries = seed % 2 != 0,
                               .talks = qEnvironmentVariableIsSet("TALLYBOX_RANDOM_TRACE")});
        const QDeadlineTimer end(duration);
        int sittings = 0;
        do {
            // In time the user has deleted the icons that lead anywhere.
            if (++sittings % sittingsOnTheSameData == 0) eraseData();
            ASSERT_NO_FATAL_FAILURE(start());
            if (!redesigns) forbidFailedChecks(user);
            user.work(duration.count() ? longSitting : shortSitting);
            expectRequiredRecords();
            stop();
            ASSERT_TRUE(ZEBFrameWindow::openWindows().empty());
        } while (!end.hasExpired());
        std::cout << "Seed " << seed << ": " << user.gesturesMade() << " gestures\n";
    }

private:
    static constexpr int sittingsOnTheSameData = 10;
    // In gestures.
    static constexpr int shortSitting = 200;
    static constexpr int longSitting = 400;

    static void forbidFailedChecks(const RandomUser& user) {
        SetCheckHandler([&user](const FailedCheck& check) {
            ADD_FAILURE_AT(qPrintable(check.source), check.line)
                << (check.expression + " " + check.message + "\n" + user.recentGestures()).toStdString();
        });
    }

    static void expectRequiredRecords() {
        ZEBMsg::setHandler([](const Message& message) {
            ADD_FAILURE() << message.text.toStdString();
            return MSG_CANCEL;
        });
        SetCheckHandler({});
        for (RecNum number = 1; number <= reserved56; ++number) EXPECT_TRUE(FetchItem(number)) << number;
    }
};

TEST_F(RandomUse, EverydayWorkFailsNoCheck) {
    run(false);
}

TEST_F(RandomUse, NonsenseDesignsCrashNothing) {
    run(true);
}

}  // namespace
