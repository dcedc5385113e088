#include "zebprog/ui/browse_options.h"

BrowseMode BrowseModeFor(std::uint32_t options, bool isSubRec) {
    if (options & (BROWSE_FIND_FORM | BROWSE_PRINT_FORM | BROWSE_NO_STORE)) return BrowseMode::form;
    if (options & BROWSE_SUB_VIEW) return BrowseMode::subView;
    if (options & BROWSE_SHOW_ONLY) return BrowseMode::show;
    return isSubRec ? BrowseMode::subRecord : BrowseMode::record;
}

bool BrowseOffers(std::uint32_t options, BrowseMode mode, CommandId id) {
    const auto has = [options](std::uint32_t bits) { return (options & bits) != 0; };
    const bool isRecord = mode == BrowseMode::record;
    const bool stores = isRecord || mode == BrowseMode::subRecord;
    const bool moves = stores && !has(BROWSE_NO_NAVIGATION);
    const bool findsMany = has(BROWSE_FIND_FORM) && !has(BROWSE_FIND_ONE);

    switch (id) {
        case CMD_OK: return stores || mode == BrowseMode::subView || has(BROWSE_OK_BUTTON);
        case CMD_SAVE: return stores || mode == BrowseMode::show;
        case CMD_NEW:
        case CMD_COPY: return stores && !has(BROWSE_NO_NEW);
        case CMD_DELETE: return stores;
        case CMD_UNDELETE: return isRecord;
        case CMD_FIRST: return moves || has(BROWSE_FIND_FORM);
        case CMD_PREV:
        case CMD_NEXT:
        case CMD_LAST: return moves || findsMany;
        case CMD_GO_TO_RECORD: return isRecord && has(BROWSE_GO_TO_RECORD);
        case CMD_FIND: return isRecord && !has(BROWSE_NO_FIND);
        case CMD_CATEGORIZE:
        case CMD_CATEGORIZE_PRESSED: return isRecord && has(BROWSE_CATEGORIZE);
        // Another view of a record edits its links as well; what is stored is left to its caller.
        case CMD_SHOW_LINKS: return isRecord || mode == BrowseMode::subView;
        case CMD_SHOW_FIND_FOLDER: return mode != BrowseMode::form;
        case CMD_SHOW_RESULTS:
        case CMD_FIND_RESULTS: return findsMany;
        case CMD_ADVANCED_SEARCH:
            return (findsMany || has(BROWSE_PRINT_FORM)) && !has(BROWSE_CONDITIONS_FORM);
        case CMD_CLEAR_CONDITIONS: return has(BROWSE_CONDITIONS_FORM);
        case CMD_PRINT:
        case CMD_PRINT_PRESSED:
        case CMD_PREVIEW:
        case CMD_PREVIEW_PRESSED: return has(BROWSE_PRINT_FORM);
        case CMD_NEXT_DAY:
        case CMD_PREV_DAY:
        case CMD_NEXT_MONTH:
        case CMD_PREV_MONTH: return has(BROWSE_DAY_STEPS);
        default: return true;
    }
}
