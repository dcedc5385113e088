// A record that is deleted, or that another program has open, on the contact forms of a new user's data.
#include <gmock/gmock.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "tests/support/child_process.h"
#include "tests/support/finding_fixture.h"
#include "tests/support/starter_fixture.h"
#include "zebitems/module/module.h"
#include "zebitems/ui/link/link_window.h"
#include "zebprog/core/messages.h"
#include "zebprog/ui/view_window.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto deletedMessage = "This record is deleted.  Undelete it before you change it.";

/// A button's caption, or the name of the field that a control shows.
ZEBString NameOf(const ZEBRecView& form, QWidget& widget) {
    if (const auto* button = qobject_cast<QAbstractButton*>(&widget)) return WithoutMnemonic(button->text());
    const ControlDescriptor* entry = form.findControlDescriptor(dynamic_cast<ZEBControl*>(&widget));
    const auto name = entry ? form.recDef()->getFieldName(entry->field) : std::nullopt;
    return name.value_or("control " + ZEBString::number(WindowId(&widget)));
}

/// What a form offers for changing its record: typing into each field that takes it, and each enabled combo
/// box, check box and push button, by its label or caption. A field that looks otherwise than it acts says
/// so.
QStringList Offered(const ZEBRecBrowse& window) {
    QStringList offered;
    const ZEBRecView& view = *window.curView();
    const QWidget* form = view.viewWindow();
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        const ZEBString name = NameOf(view, *widget);
        if (!widget->isVisibleTo(form) || qobject_cast<QComboBox*>(widget->parentWidget())) continue;
        const auto* line = qobject_cast<QLineEdit*>(widget);
        const auto* text = qobject_cast<QPlainTextEdit*>(widget);
        if (line || text) {
            const bool takesTyping = line ? !line->isReadOnly() : !text->isReadOnly();
            const QPalette& colours = widget->palette();
            const bool looksEditable = colours.color(QPalette::Base) != colours.color(QPalette::Window);
            if (takesTyping) offered << "typing in " + name;
            if (takesTyping != looksEditable) {
                offered << name + (looksEditable ? " looks editable" : " looks read-only");
            }
        } else if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget)) {
            if (widget->isEnabled()) offered << name;
        }
    }
    return offered;
}

QPushButton& ButtonNamed(const ZEBRecBrowse& window, const ZEBString& caption) {
    for (auto* button : window.curView()->viewWindow()->findChildren<QPushButton*>()) {
        if (WithoutMnemonic(button->text()) == caption) return *button;
    }
    throw std::runtime_error("The form has no button " + caption.toStdString());
}

/// Presses a button as its shortcut or a posted command would, whether it is enabled or not.
void SendPress(QPushButton& button) {
    SendCommand(button.parentWidget(), WindowId(&button));
    Settle();
}

class ReadOnlyRecords : public WithStarterData<FormTest> {
protected:
    RecNum addContact(const ZEBString& lastName, const QStringList& phones = {}) {
        const auto rec = NewItem(typeNamed("Individual"));
        rec->setField(1, lastName);
        for (const ZEBString& number : phones) {
            ZEBSubRec* phone = rec->findRecArray(typeNamed("Phone"))->addNew();
            phone->setField(1, ZEBInt(1));
            phone->setField(2, number);
        }
        EXPECT_EQ(rec->save(), RC_OK);
        return rec->recNum;
    }

    static QListWidget& phoneList(const ZEBRecBrowse& window) {
        QPushButton& add = ButtonNamed(window, "Add Phone");
        return Control<QListWidget>(*add.parentWidget(), WindowId(&add) + 1);
    }

    /// The contact form's own controls, all offered while its record may be changed.
    static void expectEditable(const ZEBRecBrowse& window) {
        const QStringList offered = Offered(window);
        for (const char* wanted :
             {"typing in Last Name", "typing in First Name", "Business", "Link to Business",
              "Use Its Address...", "Add Phone", "Add Address", "Add Code"}) {
            EXPECT_THAT(offered, Contains(wanted));
        }
        EXPECT_FALSE(offered.join(", ").contains(" looks ")) << offered.join(", ").toStdString();
    }

    /// The phone opens to be read, and only its Dial button, which changes nothing, is offered. The status
    /// line ends with why: the contact's `reason`.
    void expectPhoneOnlyShown(const ZEBRecBrowse& window, const ZEBString& reason) {
        const ZEBString status = ZEBString("Entry 1 cannot be changed while record %1 %2")
                                     .arg(window.curRec()->recNum)
                                     .arg(reason);
        ui.when<ZEBRecBrowse>(browseSubItemsTitle, [status](ZEBRecBrowse& phone) {
            EXPECT_THAT(Offered(phone), ElementsAre("Dial"));
            EXPECT_EQ(phone.statusText(), status);
            PressKey(phone, Qt::Key_Escape);
        });
        QListWidget& list = phoneList(window);
        list.setCurrentRow(0);
        QTest::keyClick(&list, Qt::Key_Return);
        EXPECT_TRUE(ui.isDone());
    }

    /// Neither the form's Add Phone nor Enter in its list with no phone chosen opens a new phone.
    void expectNoNewPhone(const ZEBRecBrowse& window) {
        const int beepsBefore = ui.beeps;
        SendPress(ButtonNamed(window, "Add Phone"));
        QListWidget& list = phoneList(window);
        list.setCurrentRow(-1);
        QTest::keyClick(&list, Qt::Key_Return);
        EXPECT_EQ(ui.beeps, beepsBefore + 2);
        EXPECT_FALSE(OpenWindow(browseSubItemsTitle));
    }

    /// The links view offers no way to link, and its list takes no new link.
    void expectLinksOnlyShown(ZEBRecBrowse& window, RecNum other, const ZEBString& reason) {
        ui.when<ZEBRecBrowse>(viewItemTitle, [&](ZEBRecBrowse& links) {
            Settle();
            EXPECT_THAT(Offered(links), IsEmpty());
            messages.expectMessage(reason);
            EXPECT_EQ(ListOf(links).addLinkTo(other), RC_REFUSED);
            PressKey(links, Qt::Key_Escape);
        });
        SendCommand(&window, CMD_SHOW_LINKS);
        EXPECT_TRUE(ui.isDone());
    }

    /// The link window, opened while the form could still be changed, refuses with the reason.
    void expectLinkRefused(ZEBRecBrowse& window, RecNum other, const ZEBString& reason) {
        ZEBLinkWindow* linker = OpenLinkWindow(*window.curView());
        const auto showing = open(*FetchItem(other));
        messages.expectMessage(reason);
        EXPECT_EQ(linker->LinkShowingRecord(), RC_REFUSED);
        EXPECT_TRUE(dynamic_cast<const ZEBItem&>(*window.curRec()).linkList.isEmpty());
        linker->dismiss(CMD_CANCEL);
        Settle();
    }
};

TEST_F(ReadOnlyRecords, ADeletedContactIsOnlyShownUntilItIsUndeleted) {
    const RecNum ada = addContact("Lovelace", {"555-0100"});
    const RecNum charles = addContact("Babbage");
    ASSERT_EQ(FetchItem(ada)->deleteRec(), RC_OK);
    const auto window = open(*FetchItem(ada, {.includeDeleted = true}));

    EXPECT_EQ(window->statusText(), ZEBString("Record %1 is deleted").arg(ada));
    EXPECT_THAT(Offered(*window), IsEmpty());
    expectNoNewPhone(*window);
    expectPhoneOnlyShown(*window, "is deleted");
    expectLinksOnlyShown(*window, charles, deletedMessage);
    expectLinkRefused(*window, charles, deletedMessage);
    messages.expectMessage(deletedMessage);
    SendPress(ButtonNamed(*window, "Link to Business"));

    Click(*window, CMD_UNDELETE);
    EXPECT_EQ(window->statusText(), ZEBString("Record %1 - undeleted").arg(ada));
    expectEditable(*window);
    ui.when<ZEBRecBrowse>(browseSubItemsTitle, [](ZEBRecBrowse& phone) {
        EXPECT_THAT(Offered(phone), Contains("typing in Number"));
        PressKey(phone, Qt::Key_Escape);
    });
    Click(ButtonNamed(*window, "Add Phone"));
    EXPECT_TRUE(ui.isDone());
}

TEST_F(ReadOnlyRecords, AContactThatAnotherProgramHasOpenIsOnlyShownUntilTheWindowMovesOn) {
    const RecNum ada = addContact("Lovelace", {"555-0100"});
    const RecNum charles = addContact("Babbage");
    CloseItemDatabase();
    program.multiUser = true;
    ChildProcess other([&](const Line& parent) {
        ASSERT_EQ(OpenItemDatabase(&module), RC_OK);
        const auto rec = FetchItem(ada);
        ASSERT_EQ(rec->use(), RC_OK);
        parent.send();
        parent.receive();
    });
    ASSERT_EQ(OpenItemDatabase(&module), RC_OK);
    ASSERT_TRUE(other.receive());
    const ZEBString inUse = ZEBMsg::text(MsgId::recordIsReadOnly);

    const auto window = open(*FetchItem(ada));
    EXPECT_EQ(window->statusText(),
              ZEBString("Record %1 is in use elsewhere and cannot be changed").arg(ada));
    EXPECT_THAT(Offered(*window), IsEmpty());
    expectNoNewPhone(*window);
    expectPhoneOnlyShown(*window, "is in use elsewhere");
    expectLinksOnlyShown(*window, charles, inUse);
    expectLinkRefused(*window, charles, inUse);

    EXPECT_EQ(window->openRec(charles), RC_OK);
    EXPECT_EQ(window->statusText(), ZEBString("Record %1").arg(charles));
    expectEditable(*window);
    EXPECT_EQ(window->openRec(ada), RC_OK);
    EXPECT_THAT(Offered(*window), IsEmpty());

    other.send();
    EXPECT_TRUE(other.succeeds());
}

}  // namespace
