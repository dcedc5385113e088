#include "zebprog/core/loaded_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

#include "zebprog/core/messages.h"

namespace {

/// How many modules now use each library. Calls nest, as when a second window opens the same module while the
/// first one's call still runs, and the library must stay mapped until the outermost call ends.
QHash<ZEBString, int> users;

}  // namespace

ZEBLoadedModule::~ZEBLoadedModule() {
    if (!usesLibrary_) return;
    if (--users[library_.fileName()] > 0) return;
    users.remove(library_.fileName());
    // A window of the module that closed during the call waits to be deleted, and its code goes with the
    // library.
    if (QCoreApplication::instance()) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    library_.unload();
}

ResultCode ZEBLoadedModule::loadLibrary() {
    if (isLoaded()) return RC_OK;

    // A relative name would be sought in the current folder and along the system's search path.
    const ZEBString folder = program() ? program()->libraryFolder : ZEBString();
    if (QDir::isAbsolutePath(folder)) {
        library_.setFileName(QDir(folder).filePath("lib" + name() + ".so"));
        if (library_.load()) {
            usesLibrary_ = true;
            ++users[library_.fileName()];
            return RC_OK;
        }
        qWarning("%s", qUtf8Printable(library_.errorString()));
    }
    ZEBMsg::userMsg(
        "The module " + name() + " could not be loaded from '" + folder + "'.  Install the program again.",
        MsgStyle::error);
    return RC_LIBRARY_LOAD_FAILED;
}
