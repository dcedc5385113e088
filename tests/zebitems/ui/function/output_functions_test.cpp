/*
 * Presses the buttons on records' own forms and checks what leaves the program: modem commands,
 * started programs, clipboard text and design forms. FakeModem gives the dialler a pseudo-terminal
 * as its device and keeps what it hears. It answers from a socket notifier on the same thread, so
 * the dialler gets a reply only while events are being processed. The launcher is tested both with
 * real programs and with a starter that just records its arguments.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QSocketNotifier>

#include <cstdlib>

#include "tests/support/desktop_fixture.h"
#include "tests/support/starter_fixture.h"
#include "zebitems/ui/browse/item_windows.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebprog/core/start_session.h"

namespace {

/// A pseudo-terminal that echoes each command as a modem does, and answers it.
class FakeModem {
public:
    /// An empty `answer` is silence.
    FakeModem(const QByteArray& answer, const QByteArray& answerToDial) {
        // The slave end can be opened only after grantpt and unlockpt have prepared it.
        grantpt(master_);
        unlockpt(master_);
        // While the other end is closed, the master would never stop being readable.
        slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
        // Takes one byte per activation; the notifier fires again while more are waiting. A
        // carriage return ends a command and triggers the answer.
        QObject::connect(&notifier_, &QSocketNotifier::activated, [=, this] {
            char byte = 0;
            if (read(master_, &byte, 1) != 1) return;
            heard += byte;
            if (byte != '\r') return;
            // With "ATZ\rATH\r" heard so far, chopping the last return and splitting leaves "ATH"
            // as the current command.
            const QByteArray command = heard.chopped(1).split('\r').last();
            const QByteArray& word = command.startsWith("ATD") ? answerToDial : answer;
            // For ATZ answered by OK this is "ATZ\r\r\nOK\r\n". An empty word suppresses the echo
            // too, so the dialler hears nothing at all.
            const QByteArray reply = word.isEmpty() ? "" : command + "\r\r\n" + word + "\r\n";
            EXPECT_EQ(write(master_, reply.data(), reply.size()), reply.size());
        });
    }
    ~FakeModem() {
        // The notifier outlives this body, so it is switched off before its descriptor is closed.
        notifier_.setEnabled(false);
        close(slave_);
        close(master_);
    }

    ZEBString device() const { return ptsname(master_); }

    QByteArray heard;

private:
    // Declared before notifier_, whose initializer needs the open descriptor. O_NOCTTY keeps the
    // terminal from becoming the controlling one of the test process.
    int master_ = posix_openpt(O_RDWR | O_NOCTTY);
    int slave_;
    QSocketNotifier notifier_{master_, QSocketNotifier::Read};
};

class OutputFunctions : public WithStarterData<DesktopTest> {
protected:
    /// Opens the record's own form and clicks its first push button.
    void pressButtonOf(ZEBRec& rec) {
        // The handler has to be in place before ViewItem opens the window. Settle lets the
        // button's work finish while the form still exists.
        ui.when<ZEBRecBrowse>("View Item", [](ZEBRecBrowse& window) {
            const auto* form = AGeneralItemView::of(window.curView());
            Click(*form->findFirstControlGivenType(CONTROL_TYPE_PUSHBUTTON)->controlWindow());
            Settle();
            window.dismiss(CMD_CANCEL);
        });
        RecPtr<> held = Hold(&rec);
        ViewItem(held);
    }

    void dial(const ZEBString& number) {
        constexpr FieldNum phones = 9;
        const auto person = NewItem(typeNamed("Individual"));
        pressButtonOf(*addSubRecord(*person, phones, {ZEBInt(1), number}));
    }

    // The File record names its program indirectly, through the record number of a File Type that
    // holds it.
    void launch(const ZEBString& programName, const ZEBString& fileName) {
        const auto fileType = addRecord(typeNamed("File Type"), {ZEBString("Text"), programName});
        pressButtonOf(*addRecord(typeNamed("File"), {{}, fileName, ZEBInt(fileType->recNum)}));
    }
};

TEST_F(OutputFunctions, DiallingSendsOnlyDialCharactersAndTellsOfAModemThatFails) {
    // In the first row the letters, brackets, space, hyphen, return and the number's own semicolon
    // are dropped, leaving 5551234. The prefix "9," and a closing semicolon are added, so the text
    // after the return cannot become a command of its own. A failed or silent ATZ ends the attempt
    // before dialling, while a failed dial is still followed by ATH. A number without dial
    // characters sends nothing.
    const struct {
        const char *number, *answer, *answerToDial, *heard, *message;
    } cases[] = {
        {"(555) 12-34;H\rAT&W", "OK", "OK", "ATZ\rATDT9,5551234;\rATH\r", "Pick up the phone"},
        {"555", "OK", "NO DIALTONE", "ATZ\rATDT9,555;\rATH\r", "Unable to dial"},
        {"555", "ERROR", "ERROR", "ATZ\r", "Unable to dial"},
        {"555", "", "", "ATZ\r", "Unable to dial"},
        {"unlisted", "OK", "OK", "", "Unable to dial"},
    };
    program.modemSettings = "ATZ";
    program.dialPrefix = "9,";
    for (const auto& [number, answer, answerToDial, heard, message] : cases) {
        // A fresh modem per case starts with nothing heard.
        const FakeModem modem(answer, answerToDial);
        program.modemDevice = modem.device();
        messages.expectMessage(message);
        dial(number);
        EXPECT_EQ(modem.heard.toStdString(), heard);
        EXPECT_TRUE(messages.isSatisfied()) << number;
    }
    program.modemDevice = folder.filePath("no device");
    messages.expectMessage("Unable to dial");
    dial("555");
}

TEST_F(OutputFunctions, TheLauncherHandsTheProgramThePathAsOneArgument) {
    // A shell would split this name at the semicolon and expand $HOME. The file appears under the
    // exact path only if it arrives as a single argument.
    const ZEBString path = folder.filePath("a \"b\" 'c'; touch $HOME.txt");
    launch("touch", path);
    EXPECT_TRUE(WaitUntil([&] { return QFile::exists(path); }));
    EXPECT_EQ(QApplication::clipboard()->text(), path);

    messages.expectMessage("could not start the program 'no-such-program'");
    launch("no-such-program", path);
}

TEST_F(OutputFunctions, TheLauncherSeeksABareNameInTheFilesFolder) {
    QStringList started;
    // The lambda refers to the local list started, so the previous starter must be put back before
    // the test ends.
    const auto before = SetProgramStarter([&](const ZEBString&, const QStringList& arguments) {
        started << arguments;
        return true;
    });
    // A bare name is looked for in FILES under the current directory, while a name with a slash or
    // a drive stays as it is. The one that begins with a dash gets "./", so that the program does
    // not read it as an option.
    for (const char* name : {"a.txt", "docs/a.txt", "C:\\a.txt", "--exec=/a"}) launch("editor", name);
    SetProgramStarter(before);
    EXPECT_EQ(started,
              (QStringList{QDir::currentPath() + "/FILES/a.txt", "docs/a.txt", "C:\\a.txt", "./--exec=/a"}));
}

TEST_F(OutputFunctions, CopyAddressPutsTheFormsAddressOnTheClipboard) {
    constexpr FieldNum addresses = 10;
    const auto person = NewItem(typeNamed("Individual"));
    pressButtonOf(*addSubRecord(*person, addresses, {ZEBInt(1), ZEBString("1 Elm St"), ZEBString("Salem")}));
    EXPECT_EQ(QApplication::clipboard()->text(), "1 Elm St\nSalem");
}

TEST_F(OutputFunctions, DefinitionsOpenInTheirDesignForm) {
    const RecType last = defineNote();
    const std::tuple<ZEBFunctionOptions, const char*, RecNum> cases[] = {
        {{browseDefinitionsInDesignModeFunction}, "Browse Items", last},
        {{designDefinitionFunction, {.recNum = typeNamed("Phone")}}, "View Item", typeNamed("Phone")},
    };
    // The design form is recognised by having another resource id than the view in which
    // definitions normally open.
    const int usualForm = ZEBRecView::getItemView(ZEBItemDef::find(itemDefType))->resourceId();
    for (const auto& [function, title, shown] : cases) {
        ui.when<ZEBRecBrowse>(title, [usualForm, shown = shown](ZEBRecBrowse& window) {
            EXPECT_EQ(window.curRec()->recNum, shown);
            EXPECT_NE(window.curView()->resourceId(), usualForm);
            Click(window, CMD_CANCEL);
        });
        function.executeFunction(nullptr, nullptr, nullptr);
    }
}

}  // namespace
