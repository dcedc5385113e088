// What the host reads and does at its start, and the commands that it answers itself.

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "host/host_commands.h"
#include "host/settings.h"
#include "tests/host/program_fixture.h"
#include "tests/support/index_helpers.h"
#include "tests/support/message_log.h"
#include "tests/support/ui_driver.h"
#include "zebdb/storage/db_file.h"
#include "zebitems/model/user/user_item.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Unlike a fixture that starts the program in SetUp(), this leaves it to each test, since some
// change files or the environment first.
class HostStart : public ProgramTest {};

/// Runs `action`, answering each message box that it shows, and gives their texts.
QStringList AnsweringBoxes(const std::function<void()>& action) {
    QStringList texts;
    QTimer timer;
    // A message box holds up `action` but runs an event loop of its own, in which this timer still
    // fires and can press the button.
    QObject::connect(&timer, &QTimer::timeout, [&texts] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            // A box that has been answered may still exist for a while, so only those in sight are
            // counted.
            if (!box || !box->isVisible()) continue;
            texts << box->text();
            box->buttons().front()->click();
        }
    });
    timer.start(10);
    action();
    return texts;
}

void Write(const ZEBString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray Contents(const ZEBString& fileName) {
    QFile file(fileName);
    // A file that cannot be opened gives the same empty bytes as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(HostStart, ARefusedStartSaysWhyInABoxAndOnStandardError) {
    // One complete run creates a good database for the cases to spoil, and stopping it ends its
    // use of the file before the bytes are read.
    start();
    stop();
    const ZEBString home = qEnvironmentVariable("HOME");
    const ZEBString plainFile = home + "/plain";
    const ZEBString data = home + "/data";
    const ZEBString db = data + "/item.db";
    Write(plainFile, "not a folder");
    // Copied before the loop, because the cases overwrite the file and two of them are made from
    // these bytes.
    const QByteArray sound = Contents(db);
    // Places in the database file's header.
    constexpr int userVersion = 63;
    // Bytes left empty mean that the database is not touched. In the fourth case replace() swaps a
    // single byte at offset 63 and keeps the length, so only the version differs from the good
    // file; the fifth keeps the first half of the file.
    const struct {
        ZEBString folder;
        QByteArray itemDb;
        ZEBString said;
    } cases[] = {
        {plainFile, {}, "The data folder '" + plainFile + "' is a file, not a folder."},
        {plainFile + "/data", {}, "The data folder '" + plainFile + "/data' cannot be written to."},
        {data, QByteArray("Some other program's data. ").repeated(100),
         "Unable to open '" + db + "'.  The file is not a database of this program."},
        {data, QByteArray(sound).replace(userVersion, 1, "\x02"),
         "Unable to open '" + db + "'.  It was written by a newer version of this program."},
        {data, sound.left(sound.size() / 2), "Unable to open '" + db + "'.  The file is damaged."},
    };
    for (const auto& [folder, itemDb, said] : cases) {
        SCOPED_TRACE(said.toStdString());
        if (!itemDb.isEmpty()) Write(db, itemDb);
        // Built here and not through the fixture's start(), which asserts that the program does
        // start.
        Tallybox program(CommandLine{.dataFolder = folder, .user = "Ada"});
        // Begins as true so that the check below also fails if start() never ran.
        bool started = true;
        testing::internal::CaptureStderr();
        const QStringList boxes = AnsweringBoxes([&] { started = program.start(); });
        // The whole captured output is compared, so one extra line on standard error fails the
        // case.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "tallybox: " + said.toStdString() + "\n");
        EXPECT_FALSE(started);
        EXPECT_THAT(boxes, ElementsAre(said));
        if (!itemDb.isEmpty()) {
            // A refused start must leave the file as it found it, byte for byte, since it may hold
            // another program's data or a newer version's.
            EXPECT_EQ(Contents(db), itemDb);
        }
    }
}

TEST_F(HostStart, TheSettingsFileIsWrittenAtItsDefaultsAndThenRead) {
    start();
    stop();
    const ZEBString fileName = SettingsFileName();
    ASSERT_TRUE(QFile::exists(fileName));
    const Settings defaults = Settings::load(fileName);
    EXPECT_TRUE(defaults.showToolBars);
    EXPECT_FALSE(defaults.multiUser);
    EXPECT_EQ(defaults.printer, "");
    EXPECT_EQ(defaults.modemDevice, "/dev/ttyS0");
    EXPECT_EQ(defaults.modemSettings, "ATZ");
    EXPECT_EQ(defaults.dialPrefix, "");

    // The file is rewritten while the program is stopped, with values that differ from the
    // defaults checked above.
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(
        "[General]\nshowToolBars=false\nmultiUser=true\nprinter=Office\nmodemDevice=/dev/ttyUSB1\n"
        "modemSettings=AT&F\ndialPrefix=9,\n");
    // Closing flushes the text to disk before load() opens the file by its name.
    file.close();
    const Settings read = Settings::load(fileName);
    EXPECT_EQ(read.printer, "Office");
    EXPECT_EQ(read.modemDevice, "/dev/ttyUSB1");

    start();
    const ZEBProgram& program = *ZEBProgram::current();
    // The modem device is checked only in `read`, because the fixture gives the running program a
    // modem path of its own.
    EXPECT_FALSE(program.showToolBars);
    EXPECT_TRUE(program.multiUser);
    EXPECT_EQ(program.modemSettings, "AT&F");
    // A comma would otherwise split the prefix into a list.
    EXPECT_EQ(program.dialPrefix, "9,");
}

TEST_F(HostStart, ASingleUserWithNoNameIsTheLoginUserAndIsNotAsked) {
    const QByteArray userIdBefore = qgetenv("USER_ID");
    // Without this variable, and with an empty user name passed to start(), the name has to come
    // from the login account.
    qunsetenv("USER_ID");
    const UiDriver ui;
    start("");
    const passwd* account = getpwuid(getuid());
    ASSERT_TRUE(account);
    EXPECT_EQ(ZEBUserItem::getUserInfo()->name, ZEBString::fromLocal8Bit(account->pw_name));
    // Just one open window leaves no room for another that asks for a name.
    EXPECT_EQ(ZEBFrameWindow::openWindows().size(), 1u);
    // A null value means that the variable was not set before; an empty one is put back as empty.
    if (!userIdBefore.isNull()) qputenv("USER_ID", userIdBefore);
}

TEST_F(HostStart, RebuildingTheIndexesMendsOneThatHasLostEntries) {
    start();
    const RecNums folders = Walked(itemTypeIndexNum, folderType);
    ASSERT_FALSE(folders.empty());
    const IndexTagPtr tag = ItemDb()->indexes().at(itemTypeIndexNum);
    // Removes one record's entry straight from the table that holds the index. The table's name is
    // made of the tag's id and digest, with the digest cast to unsigned so that no minus sign gets
    // into the name.
    ItemDb()->file().thread().sql.run("DELETE FROM index_" + std::to_string(tag->id) + "_" +
                                          std::to_string(static_cast<std::uint64_t>(tag->digest)) +
                                          " WHERE rec = ?",
                                      folders.front());
    // Proves that the damage took hold; otherwise the rebuild could pass without mending anything.
    ASSERT_NE(Walked(itemTypeIndexNum, folderType), folders);

    MessageLog messages;
    // Set before the command is posted, as the message comes while Settle() lets the command run.
    messages.expectMessage("Every index has been rebuilt.");
    PostCommand(ZEBProgram::current()->mainWindow, CMD_REBUILD_INDEXES);
    Settle();
    // The same records must come back in the same order, not just in the same number.
    EXPECT_THAT(Walked(itemTypeIndexNum, folderType), ElementsAreArray(folders));
}

}  // namespace
