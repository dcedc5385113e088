// What the host reads and does at its start, and the commands that it answers itself.

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include <QFile>

#include "host/host_commands.h"
#include "host/settings.h"
#include "tests/host/program_fixture.h"
#include "tests/support/index_helpers.h"
#include "tests/support/message_log.h"
#include "tests/support/ui_driver.h"
#include "zebdb/storage/db_file.h"
#include "zebitems/model/user/user_item.h"

using testing::ElementsAreArray;

namespace {

class HostStart : public ProgramTest {};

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

    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(
        "[General]\nshowToolBars=false\nmultiUser=true\nprinter=Office\nmodemDevice=/dev/ttyUSB1\n"
        "modemSettings=AT&F\ndialPrefix=9,\n");
    file.close();
    const Settings read = Settings::load(fileName);
    EXPECT_EQ(read.printer, "Office");
    EXPECT_EQ(read.modemDevice, "/dev/ttyUSB1");

    start();
    const ZEBProgram& program = *ZEBProgram::current();
    EXPECT_FALSE(program.showToolBars);
    EXPECT_TRUE(program.multiUser);
    EXPECT_EQ(program.modemSettings, "AT&F");
    // A comma would otherwise split the prefix into a list.
    EXPECT_EQ(program.dialPrefix, "9,");
}

TEST_F(HostStart, ASingleUserWithNoNameIsTheLoginUserAndIsNotAsked) {
    const QByteArray userIdBefore = qgetenv("USER_ID");
    qunsetenv("USER_ID");
    const UiDriver ui;
    start("");
    const passwd* account = getpwuid(getuid());
    ASSERT_TRUE(account);
    EXPECT_EQ(ZEBUserItem::getUserInfo()->name, ZEBString::fromLocal8Bit(account->pw_name));
    EXPECT_EQ(ZEBFrameWindow::openWindows().size(), 1u);
    if (!userIdBefore.isNull()) qputenv("USER_ID", userIdBefore);
}

TEST_F(HostStart, RebuildingTheIndexesMendsOneThatHasLostEntries) {
    start();
    const RecNums folders = Walked(itemTypeIndexNum, folderType);
    ASSERT_FALSE(folders.empty());
    const IndexTagPtr tag = ItemDb()->indexes().at(itemTypeIndexNum);
    ItemDb()->file().thread().sql.run("DELETE FROM index_" + std::to_string(tag->id) + "_" +
                                          std::to_string(static_cast<std::uint64_t>(tag->digest)) +
                                          " WHERE rec = ?",
                                      folders.front());
    ASSERT_NE(Walked(itemTypeIndexNum, folderType), folders);

    MessageLog messages;
    messages.expectMessage("Every index has been rebuilt.");
    PostCommand(ZEBProgram::current()->mainWindow, CMD_REBUILD_INDEXES);
    Settle();
    EXPECT_THAT(Walked(itemTypeIndexNum, folderType), ElementsAreArray(folders));
}

}  // namespace
