#include "zebprog/ui/modem.h"

#include <QEventLoop>
#include <QSerialPort>
#include <QTimer>

#include <algorithm>
#include <chrono>

#include "zebprog/core/messages.h"
#include "zebprog/core/program.h"
#include "zebprog/core/wait_cursor.h"
#include "zebprog/ui/commands.h"

namespace {

constexpr std::chrono::seconds commandPatience(3);
/// The modem answers only after the dial tone, the last digit, and two seconds for each comma.
constexpr std::chrono::seconds dialPatience(30);

const QByteArrayList failures{"ERROR", "BUSY", "NO DIALTONE", "NO DIAL TONE", "NO CARRIER", "NO ANSWER"};

bool IsDigit(QChar character) {
    return character >= '0' && character <= '9';
}

QByteArray DialCharacters(const ZEBString& number) {
    QByteArray kept;
    for (const QChar character : number) {
        if (IsDigit(character) || QStringView(u"*#+,").contains(character)) kept += character.toLatin1();
    }
    return kept;
}

/// Whether the modem answers "OK" in time.
bool Send(QSerialPort& port, const QByteArray& command, std::chrono::milliseconds patience) {
    const WaitCursor wait;
    const HoldPostedCommands hold;
    QEventLoop loop;
    bool accepted = false;
    QObject::connect(&port, &QSerialPort::readyRead, &loop, [&] {
        // Other lines are the echo of the command, or empty.
        while (port.canReadLine()) {
            const QByteArray line = port.readLine().trimmed();
            accepted |= line == "OK";
            if (accepted || failures.contains(line)) loop.quit();
        }
    });
    QObject::connect(&port, &QSerialPort::errorOccurred, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer::singleShot(patience, &loop, &QEventLoop::quit);

    if (port.write(command + '\r') < 0) return false;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return accepted;
}

}  // namespace

ZEBModem::ZEBModem(const ZEBString& portName) {
    const ZEBProgram* program = ZEBProgram::current();
    device_ = program && SameText(portName, ZEBString(modemPortName)) ? program->modemDevice : portName;
}

bool ZEBModem::hasDigits(const ZEBString& number) {
    return std::ranges::any_of(number, IsDigit);
}

ResultCode ZEBModem::dial(const ZEBString& number, const ZEBString& settings) const {
    if (!hasDigits(number)) return RC_INVALID_INPUT;
    QSerialPort port(device_);
    if (!port.open(QIODevice::ReadWrite)) return RC_OPEN_FAILED;

    ResultCode result = RC_REFUSED;
    if (Send(port, settings.isEmpty() ? "AT" : settings.toLatin1(), commandPatience)) {
        // With the semicolon the modem stays silent after dialling, and does not call for another modem.
        if (Send(port, "ATDT" + DialCharacters(number) + ';', dialPatience)) {
            ZEBMsg::userMsg("Pick up the phone, then choose OK.", MsgStyle::notice);
            result = RC_OK;
        }
        Send(port, "ATH", commandPatience);
    }
    return result;
}
