#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "host/command_line.h"
#include "host/tallybox.h"

namespace {

constexpr int usageExitCode = 2;

/// Qt aborts, after a page of advice, when it finds no display. One sentence and an exit code serve better.
std::unique_ptr<QApplication> ConnectToDisplay(int& argc, char** argv) {
    const auto before = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type != QtFatalMsg) return;
        std::fputs("tallybox: There is no display to open windows on; check the DISPLAY variable.\n", stderr);
        std::_Exit(EXIT_FAILURE);
    });
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(before);
    return application;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    const CommandLine commandLine = CommandLine::parse(arguments);
    if (!commandLine.error.isEmpty()) {
        std::fprintf(stderr, "tallybox: %s\n", qUtf8Printable(commandLine.error));
        return usageExitCode;
    }
    if (commandLine.help || commandLine.version) {
        std::fputs(
            commandLine.help ? qUtf8Printable(CommandLine::usage()) : "Tallybox " TALLYBOX_VERSION "\n",
            stdout);
        return EXIT_SUCCESS;
    }

    // The arguments are ours alone: Qt must not take a user's name or a title for an option of its own.
    int qtArgumentCount = 1;
    const auto application = ConnectToDisplay(qtArgumentCount, argv);
    QApplication::setApplicationName("Tallybox");
    QApplication::setApplicationVersion(TALLYBOX_VERSION);
    QApplication::setQuitOnLastWindowClosed(false);

    Tallybox tallybox(commandLine);
    return tallybox.start() ? QApplication::exec() : EXIT_FAILURE;
}
