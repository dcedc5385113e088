#include "zebprog/core/start_session.h"

#include <QProcess>

#include "zebprog/core/messages.h"
#include "zebprog/core/replaceable.h"

namespace {

Replaceable<ProgramStarter> programStarter;

}  // namespace

ResultCode StartSession(const ZEBString& title, const ZEBString& program, const ZEBString& path) {
    // A program would take a path that begins with a dash for an option.
    const QStringList arguments{path.startsWith('-') ? "./" + path : path};
    const ProgramStarter start = programStarter.get();
    if (start ? start(program, arguments) : QProcess::startDetached(program, arguments)) return RC_OK;

    ZEBMsg::userMsg(title + " could not start the program '" + program + "'.");
    return RC_OPEN_FAILED;
}

ProgramStarter SetProgramStarter(ProgramStarter starter) {
    return programStarter.exchange(std::move(starter));
}
