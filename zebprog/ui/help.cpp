#include "zebprog/ui/help.h"

#include "zebprog/core/program.h"

namespace {

ZEBHelp* TheHelp() {
    const ZEBProgram* program = ZEBProgram::current();
    return program ? program->help : nullptr;
}

}  // namespace

void ShowHelp(HelpKind kind) {
    if (ZEBHelp* help = TheHelp()) help->show(kind);
}

void ShowHelpPanel(int panelId) {
    if (ZEBHelp* help = TheHelp()) help->showPanel(panelId);
}

void ShowHelpTopic(const ZEBString& topic) {
    if (ZEBHelp* help = TheHelp()) help->showKeyword(WithoutBlanks(topic));
}

void HelpTutorial() {
    if (ZEBHelp* help = TheHelp()) help->showTutorial();
}

void HelpProductInfo() {
    if (ZEBHelp* help = TheHelp()) help->showProductInfo();
}

bool HandleHelpCommand(CommandId id) {
    switch (id) {
        case CMD_HELP:
        case CMD_HELP_GENERAL:
        case CMD_CONTEXT_HELP: ShowHelp(HelpKind::general); return true;
        case CMD_HELP_INDEX: ShowHelp(HelpKind::index); return true;
        case CMD_HELP_CONTENTS: ShowHelp(HelpKind::contents); return true;
        case CMD_HELP_KEYS: ShowHelp(HelpKind::keys); return true;
        case CMD_HELP_USING: ShowHelp(HelpKind::usingHelp); return true;
        case CMD_HELP_TUTORIAL: HelpTutorial(); return true;
        case CMD_HELP_PRODUCT_INFO: HelpProductInfo(); return true;
        default: return false;
    }
}
