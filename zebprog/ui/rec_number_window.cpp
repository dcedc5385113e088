#include "zebprog/ui/rec_number_window.h"

#include "zebprog/ui/dialog.h"
#include "zebprog/ui/entry_field.h"

RecNum AskRecordNumber(QWidget* owner) {
    const DialogTemplate dialog = {
        .id = REC_NUMBER_WINDOW_ID,
        .title = "Go to Record",
        .rows = {{.control = REC_NUMBER_FIELD_ID, .text = "Record &number:"},
                 {.text = "Deleted records can be opened too."}},
        .buttons = OkCancelButtons(),
    };
    ZEBEntryWindow window(dialog, owner);
    auto* number = new ZEBEntryField(InDialog(&window, REC_NUMBER_FIELD_ID), {.type = FIELD_TYPE_RECNUM});
    return DoEntryWindow(window) == CMD_OK ? number->value<ZEBInt>().asRecNum() : 0;
}
