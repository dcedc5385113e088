/*
 * Sorts the program's arguments into a CommandLine and supplies the usage text. Parsing neither
 * prints nor exits: bad input comes back as a result with only error set, so a caller should look
 * at error before the rest.
 */
#include "host/command_line.h"

#include <QCommandLineParser>

CommandLine CommandLine::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions({{"data", {}, "DIR"},
                       {"user", {}, "NAME"},
                       {"jump", {}, "TITLE"},
                       QCommandLineOption("multi-user"),
                       QCommandLineOption("help"),
                       QCommandLineOption("version")});

    // The parser takes the first entry for the program's name and skips it. Without one in front,
    // the first real argument would be lost.
    if (!parser.parse(QStringList{"tallybox"} + arguments)) return {.error = parser.errorText()};
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        return {.error = "Unexpected argument '" + extra.first() + "'."};
    }
    // An option that was not given yields an empty string; the defaults named in the usage text
    // are not filled in here.
    return {.dataFolder = parser.value("data"),
            .user = parser.value("user"),
            .jumpTitle = parser.value("jump"),
            .multiUser = parser.isSet("multi-user"),
            .help = parser.isSet("help"),
            .version = parser.isSet("version")};
}

// Written by hand, so a change to the options in parse has to be repeated here.
ZEBString CommandLine::usage() {
    return R"(Usage: tallybox [--data DIR] [--user NAME] [--multi-user] [--jump TITLE]

A desktop organiser and user-definable database.

  --data DIR     keep the data in DIR (default: ~/.local/share/tallybox)
  --user NAME    whose window layout to use (default: $USER_ID, else the login name)
  --multi-user   share the data folder with other running copies
  --jump TITLE   run that entry of the Jump menu after starting
  --help         show this text
  --version      show the version
)";
}
