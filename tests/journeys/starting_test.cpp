/*
 * Checks how the program starts, refuses to start, shares its data folder and recovers from being
 * killed, by launching it with different arguments and environments. The tests judge it from
 * outside: exit code, error output, window titles and files on disk. A refusal goes through
 * expectRefusal(), a normal end through quit(), which also demands silence on standard error.
 * Programs launched within one test share the home folder of its `desktop`, so what one leaves
 * there meets the next.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QThread>

#include "tests/journeys/desktop.h"
#include "tests/support/message_log.h"

namespace {

// Empty both for an empty file and for one that cannot be opened.
QByteArray Contents(const QString& fileName) {
    QFile file(fileName);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& fileName, const QByteArray& contents) {
    QFile file(fileName);
    // A failed assertion leaves only this function; the test is marked as failed but carries on.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(fileName).path()) && file.open(QFile::WriteOnly));
    file.write(contents);
}

class Starting : public testing::Test {
protected:
    /// A start that is refused once there is a display says so in a box as well, which must be answered.
    void expectRefusal(const QStringList& arguments, const char* reason,
                       const QMap<QString, QString>& changes = {}, bool inABox = true) {
        const auto program = desktop.launch(arguments, changes);
        if (inABox) {
            desktop.waitForActive("Tallybox");
            // The box may take the keys only a moment after it has the keyboard, and it ends the program.
            desktop.waitUntil("the box to be answered", [&] {
                desktop.press("Return");
                // Gives each Return two seconds to work before the next is sent. The state is
                // asked too because waitForFinished() returns false once the program has already
                // ended.
                return program->waitForFinished(2000) || program->state() == QProcess::NotRunning;
            });
        }
        // Strictly above 0, so a crash or a hang, which ExitCodeOf() gives as -1, does not pass
        // for a refusal.
        EXPECT_GT(ExitCodeOf(*program), 0) << reason;
        const QByteArray said = program->readAllStandardError();
        EXPECT_THAT(said.toStdString(), testing::HasSubstr(reason));
        EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
    }

    void quit(QProcess& program, const QString& mainWindow = "Tallybox") {
        desktop.activate(mainWindow);
        desktop.press("ctrl+q");
        EXPECT_EQ(ExitCodeOf(program), 0);
        EXPECT_EQ(program.readAllStandardError().toStdString(), "");
    }

    Desktop desktop;
};

TEST_F(Starting, AWrongStartSaysWhyInOneLineAndChangesNothing) {
    const QString plainFile = desktop.homeFolder() + "/file";
    Write(plainFile, "not a folder");

    // What is wrong with the arguments is found before the display is opened.
    expectRefusal({"--colour"}, "Unknown option 'colour'", {}, false);
    expectRefusal({"--data"}, "Missing value", {}, false);
    expectRefusal({}, "no display", {{"DISPLAY", ""}}, false);
    // A folder cannot be made below a plain file, so creating the data folder must fail.
    expectRefusal({"--data", plainFile + "/data"}, "cannot be written");
    expectRefusal({"--data", plainFile}, "is a file, not a folder");
    // Must stand before the Write() below, which creates this very folder.
    EXPECT_FALSE(QFile::exists(desktop.dataFolder()));

    // 27 bytes repeated 100 times, 2,700 in all, compared in full afterwards to show that the
    // refused start altered nothing.
    const QByteArray foreign = QByteArray("Some other program's data. ").repeated(100);
    Write(desktop.dataFolder() + "/item.db", foreign);
    expectRefusal({}, "item.db");
    EXPECT_EQ(Contents(desktop.dataFolder() + "/item.db"), foreign);
}

TEST_F(Starting, HelpAndVersionNeedNoDisplay) {
    for (const char* option : {"--help", "--version"}) {
        const auto program = desktop.launch({option}, {{"DISPLAY", ""}});
        EXPECT_EQ(ExitCodeOf(*program), 0);
        EXPECT_TRUE(program->readAllStandardOutput().toLower().contains("tallybox"));
    }
}

TEST_F(Starting, ASingleUsersFolderIsPrivateAndAdmitsOneProgram) {
    const auto first = desktop.launch({"--jump", "Contacts"});
    // Waiting for the window makes sure that the first program is up before the others try the
    // folder. It also leaves the keyboard in a window whose title differs from the box's.
    desktop.activate("Show Window - Contacts");
    EXPECT_FALSE(QFile::permissions(desktop.dataFolder()) & (QFile::ReadGroup | QFile::ReadOther));

    expectRefusal({}, "in use");
    expectRefusal({"--multi-user", "--user", "Bob"}, "in use");
    quit(*first);
}

TEST_F(Starting, SeveralUsersShareAFolderFromItsFirstStart) {
    // Neither start waits for the other, so both may be setting up the new folder at the same
    // moment. Bob is named by the environment, Ann by an argument.
    const auto ann = desktop.launch({"--multi-user", "--user", "Ann"});
    const auto bob = desktop.launch({"--multi-user"}, {{"USER_ID", "Bob"}});
    desktop.activate("Tallybox - Ann");
    desktop.activate("Tallybox - Bob");

    // With neither --user nor USER_ID, which Desktop removes from the environment, the program has
    // to ask.
    const auto asked = desktop.launch({"--multi-user"});
    desktop.waitForActive("Who Are You\\?");
    desktop.type("Cy");
    desktop.press("Return");
    quit(*asked, "Tallybox - Cy");
    quit(*ann, "Tallybox - Ann");
    quit(*bob, "Tallybox - Bob");
}

TEST_F(Starting, AFirstStartThatIsKilledSucceedsTheNextTime) {
    // Counted from the moment item.db appears, so the kill falls at different points of the start.
    // Each delay has a folder of its own, such as "data30", and thus a true first start.
    for (const int lifeMs : {0, 10, 30, 80}) {
        const QString folder = desktop.homeFolder() + "/data" + QString::number(lifeMs);
        const auto killed = desktop.launch({"--data", folder});
        desktop.waitUntil("the database", [&] { return QFile::exists(folder + "/item.db"); });
        QThread::msleep(lifeMs);
        killed->kill();
        killed->waitForFinished();
        // The window can outlast its process for a moment, and must not be mistaken for one of the
        // next program's.
        desktop.waitUntil("its window to go", [&] { return !desktop.isOpen("Tallybox"); });

        const auto next = desktop.launch({"--data", folder, "--jump", "Contacts"});
        desktop.activate("Show Window - Contacts");
        quit(*next);
    }
}

}  // namespace
