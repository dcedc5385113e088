#include "zebprog/core/loaded_module.h"

#include <QCoreApplication>
#include <QDir>

#include "zebprog/core/messages.h"

ZEBLoadedModule::~ZEBLoadedModule() {
    if (!isLoaded()) return;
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
        if (library_.load()) return RC_OK;
        qWarning("%s", qUtf8Printable(library_.errorString()));
    }
    ZEBMsg::userMsg(
        "The module " + name() + " could not be loaded from '" + folder + "'.  Install the program again.",
        MsgStyle::error);
    return RC_LIBRARY_LOAD_FAILED;
}
