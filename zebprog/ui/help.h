#pragma once

#include "zebprog/core/text.h"
#include "zebprog/ui/commands.h"

enum class HelpKind { index = 0, general = 1, contents = 2, keys = 3, usingHelp = 4 };

/// The host's help object (ZEBProgram::help).
class ZEBHelp {
public:
    virtual ~ZEBHelp() = default;

    virtual void show(HelpKind kind) = 0;
    virtual void showPanel(int panelId) = 0;
    virtual void showKeyword(const ZEBString& keyword) = 0;
    virtual void showTutorial() = 0;
    virtual void showProductInfo() = 0;
};

// These ask the host's help object, and do nothing while there is none.
void ShowHelp(HelpKind kind);
void ShowHelpPanel(int panelId);
/// The keyword is the topic without its blanks.
void ShowHelpTopic(const ZEBString& topic);
void HelpTutorial();
void HelpProductInfo();

/// Answers the commands of the Help menu, and CMD_HELP and CMD_CONTEXT_HELP with the general help. False for
/// any other command. Every frame window falls back on this.
bool HandleHelpCommand(CommandId id);
