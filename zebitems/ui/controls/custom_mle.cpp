#include "zebitems/ui/controls/custom_mle.h"

#include "zebitems/model/item/field_ids.h"
#include "zebitems/model/text/address_text.h"
#include "zebitems/ui/controls/user_buttons.h"
#include "zebprog/core/rec.h"
#include "zebprog/ui/rec_view.h"

namespace {
constexpr auto editCaption = "Edit";
}

ZEBCustomMLE::ZEBCustomMLE(const Place& where, int buttonId, const ZEBFunctionOptions& function)
    : ZEBMultiLineEntryField(where),
      header_(*this, where),
      editsRecord_(EditsFormRecord(static_cast<FunctionId>(function.functionId.value()))) {
    header_.addButton(buttonId, editCaption, [this, function] {
        ZEBRecView* form = view();
        if (editsRecord_ && form && form->refusesChange()) return;
        function.executeFunction(form, this, nullptr);
    });
    header_.addHeading(buttonId);
    // Read-only on the form's own colour rather than disabled, so that the name stays easy to read.
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(header_.button());
    viewport()->setBackgroundRole(QPalette::Window);
}

void ZEBCustomMLE::setExtraName(const ZEBString& text) {
    header_.setCaption(text.isEmpty() ? editCaption : text);
}

void ZEBCustomMLE::setGeneralValue(FieldRef value) {
    const ZEBRec* rec = value.as<ZEBRec>();
    if (!rec) return;
    ZEBString text = MakeIndividualName(*rec);
    // A part starts a line only after another: a business alone would otherwise sit on the second line,
    // under an empty first one, and out of sight in a box of one line's height.
    AppendPart(text, "\n", rec->getSpecialField(jobTitleFieldId));
    AppendPart(text, "\n", MakeBusinessName(*rec));
    setValue(text);
}
