/*
 * Starts the program on a data folder and takes it down again. The constructor settles folders and
 * settings; start() then opens the data, chooses the user and opens the main window, in that
 * order, and gives up at the first step that fails. The steps share dataFolder, multiUser and
 * window_, and each of them reports through ZEBMsg, which start() directs to standard error as
 * well while they run. Commands of the main window come back to command(). The destructor undoes
 * the start in reverse, windows before database.
 */
#include "host/tallybox.h"

#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>

#include "host/host_commands.h"
#include "host/resources/resources.h"
#include "host/settings.h"
#include "host/starter/starter_data.h"
#include "zebitems/folder.h"
#include "zebitems/function.h"
#include "zebitems/item.h"
#include "zebprog/core/file.h"
#include "zebprog/core/messages.h"
#include "zebprog/ui/message_boxes.h"

namespace {

// Only the last folder gets the private permissions; missing parents are made with the usual ones,
// and a folder that exists keeps its own. Success is judged by the folder's state at the end, so
// it does not matter if another process made it in the meantime.
bool MakeDataFolder(const ZEBString& path, bool shared) {
    if (const QFileInfo folder(path); !folder.exists()) {
        const auto privateAccess = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QDir().mkpath(folder.path());
        shared ? QDir().mkdir(path) : QDir().mkdir(path, privateAccess);
    }
    return QFileInfo(path).isDir() && QFileInfo(path).isWritable();
}

// A user id without an account entry gives its number as the name.
ZEBString LoginName() {
    const passwd* account = getpwuid(getuid());
    return account ? ZEBString::fromLocal8Bit(account->pw_name) : ZEBString::number(getuid());
}

}  // namespace

Tallybox::Tallybox(CommandLine commandLine) : commandLine_(std::move(commandLine)) {
    const ZEBString usualFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tallybox";
    // Made absolute now, because openData() changes the current folder, after which a relative
    // path would lead elsewhere.
    dataFolder =
        QDir(commandLine_.dataFolder.isEmpty() ? usualFolder : commandLine_.dataFolder).absolutePath();
    libraryFolder = QDir::cleanPath(QApplication::applicationDirPath() + "/" TALLYBOX_LIBRARY_FOLDER);
    help = &helpViewer_;
    printer = &printer_;
    applySettings();
}

Tallybox::~Tallybox() {
    // Windows hold records, so every one goes before the database does.
    CloseAllWindows(window_.get());
    // Objects passed to deleteLater() live until this event reaches them. Delivering it here
    // destroys them while the database is still open.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Cleared first, so that nothing that runs during the window's destruction finds it through
    // mainWindow.
    mainWindow = nullptr;
    window_.reset();
    CloseItemDatabase();
}

void Tallybox::applySettings() {
    const Settings settings = Settings::load(SettingsFileName());
    // The command line can turn sharing on, but cannot turn off what the settings ask for.
    multiUser = commandLine_.multiUser || settings.multiUser;
    showToolBars = settings.showToolBars;
    printer_.setPrinter(settings.printer);
    modemDevice = settings.modemDevice;
    modemSettings = settings.modemSettings;
    dialPrefix = settings.dialPrefix;
}

bool Tallybox::start() {
    RegisterHostResources();
    QApplication::setWindowIcon(QIcon(":/tallybox.svg"));
    InstallWindowHooks();
    // Until there is a main window, what goes wrong is told both where the program was started from and in
    // a box: a program started from a menu has no terminal, and a terminal may lie behind other windows.
    const ZEBMsg::Handler showBox = ZEBMsg::setHandler({});
    // The empty handler was set only to get hold of the current one, which this handler calls
    // after printing and whose answer it returns.
    ZEBMsg::setHandler([showBox](const Message& message) {
        std::fprintf(stderr, "tallybox: %s\n", qUtf8Printable(message.text));
        return showBox(message);
    });
    const bool started = openData() == RC_OK && chooseUser() == RC_OK && openMainWindow() == RC_OK;
    // Put back whether or not the start succeeded, so later messages appear only in the box.
    ZEBMsg::setHandler(showBox);
    if (!started) return false;

    Settings::createIfMissing(SettingsFileName());
    ExecuteStartupFolderActions();
    // An unknown title only causes a warning; the program keeps running.
    if (const ZEBString& title = commandLine_.jumpTitle;
        !title.isEmpty() && ExecuteJumpListAction(title) != RC_OK) {
        ZEBMsg::userMsg("The Jump menu has no entry named '" + title + "'.", MsgStyle::warning,
                        window_.get());
    }
    return true;
}

ResultCode Tallybox::openData() {
    if (QFileInfo(dataFolder).isFile()) {
        ZEBMsg::userMsg("The data folder '" + dataFolder + "' is a file, not a folder.", MsgStyle::error);
        return RC_OPEN_FAILED;
    }
    // The file launcher looks for FILES in the current folder, which a desktop leaves to chance.
    if (!MakeDataFolder(dataFolder, multiUser) || !QDir::setCurrent(dataFolder)) {
        ZEBMsg::userMsg("The data folder '" + dataFolder + "' cannot be written to.", MsgStyle::error);
        return RC_OPEN_FAILED;
    }
    ZEBItemsInit(this, &module_);
    if (const ResultCode result = OpenItemDatabase(&module_); result != RC_OK) return result;
    // Must come before openMainWindow(), which cannot do without the main folder's record.
    return WriteStarterDataIfNew();
}

ResultCode Tallybox::chooseUser() {
    // With no name the module takes USER_ID or asks, which only people who share a folder should see.
    const bool moduleFindsName = multiUser || !GetEnvironmentVariableA("USER_ID").isEmpty();
    return ZEBUserItem::setUser(commandLine_.user.isEmpty() && !moduleFindsName ? LoginName()
                                                                                : commandLine_.user);
}

ResultCode Tallybox::openMainWindow() {
    auto folder = FetchItem<AFolder>(mainFolderNum);
    if (!folder) {
        ZEBMsg::userMsg("The main folder is missing from the data in '" + dataFolder + "'; restore a backup.",
                        MsgStyle::error);
        return RC_NOT_LOADED;
    }
    window_ = std::make_unique<AFolderWindow>(MAIN_WINDOW_ID, &hiddenOwner_, "Tallybox");
    mainWindow = window_.get();
    if (multiUser) window_->setSubTitle(ZEBUserItem::getUserInfo()->name);
    if (const ResultCode result = window_->finishSetup(std::move(folder)); result != RC_OK) return result;

    window_->jumpListHandler.startHandling(*window_);
    // The result of CloseAllWindows decides whether the main window may close; once it has closed,
    // onClosed ends the event loop.
    window_->mayClose = [this] { return CloseAllWindows(window_.get()); };
    window_->onClosed = [] { QApplication::exit(); };
    AddCommandHandler(window_.get(), window_.get(), [this](CommandId id) { return command(id); });
    window_->show();
    return RC_OK;
}

// True means that the command was dealt with, even if the reindex failed; only its success is
// announced here.
bool Tallybox::command(CommandId id) {
    switch (id) {
        case CMD_RESTORE_PROGRAM:
            if (window_->isMinimized()) window_->showNormal();
            return true;
        case CMD_REBUILD_INDEXES:
            if (ReindexAllItemIndexes() == RC_OK) {
                ZEBMsg::userMsg("Every index has been rebuilt.", MsgStyle::notice, window_.get());
            }
            return true;
        default: return false;
    }
}
