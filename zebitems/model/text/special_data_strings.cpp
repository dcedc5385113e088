// The data strings that read a record through its special fields.
#include "zebitems/model/item/field_ids.h"
#include "zebitems/model/item/item_def.h"
#include "zebitems/model/text/address_text.h"
#include "zebitems/model/text/data_strings.h"
#include "zebitems/model/text/field_text.h"

namespace {

/// "Work: ", or nothing for a record without a field for its kind.
ZEBString KindLabel(const ZEBRec& rec, int kindFieldId) {
    const FieldNum number = rec.findSpecialFieldNum(kindFieldId);
    return number ? ChoiceText(rec, number) + ": " : ZEBString();
}

ZEBString FollowedBy(const ZEBString& text, const ZEBString& addition) {
    return addition.isEmpty() ? text : text + ", " + addition;
}

}  // namespace

ZEBString MakeDataStringForIndividual(const ZEBRec& rec, const ZEBIntArray*, DataForm) {
    return MakeIndividualName(rec);
}

ZEBString MakeDataStringBusinessName(const ZEBRec& rec, const ZEBIntArray*, DataForm) {
    return MakeBusinessName(rec);
}

// The brief form is the bare number. The full form puts the kind in front and the note behind, as
// in "Work: 555, evenings", and leaves the comma out when there is no note.
ZEBString MakeDataStringForPhone(const ZEBRec& rec, const ZEBIntArray*, DataForm form) {
    const ZEBString number = rec.getSpecialField(iconTextFieldId);
    if (form == DataForm::brief) return number;
    return FollowedBy(KindLabel(rec, typeFieldId) + number, rec.getSpecialField(noteFieldId));
}

ZEBString MakeDataStringForAddress(const ZEBRec& rec, const ZEBIntArray*, DataForm form) {
    const bool full = form == DataForm::full;
    ZEBString line = full ? KindLabel(rec, addressTypeFieldId) : ZEBString();
    line += FormatAddress(AddressParts::of(rec));
    // The pair goes first: replacing the lone '\n' before it would leave a stray '\r' in the line.
    line.replace("\r\n", ", ").replace('\n', ", ");
    return full ? FollowedBy(line, rec.getSpecialField(noteFieldId)) : line;
}

// Gives the same line in either form: kind, date, time, completion and text, the last two as in ",
// Incomplete, Call back". An empty time or text takes its separator with it.
ZEBString MakeDataStringForAction(const ZEBRec& rec, const ZEBIntArray*, DataForm) {
    ZEBString line = KindLabel(rec, typeFieldId) + rec.specialField<ZEBDate>(dateFieldId).text();
    if (const ZEBString time = rec.specialField<ZEBTime>(timeFieldId).text(); !time.isEmpty())
        line += ' ' + time;
    line += ", " + CompletionText(rec.getSpecialFieldAsInt(completedFieldId));
    return FollowedBy(line, rec.getSpecialField(iconTextFieldId));
}

// Joins the shown text of field 1 of each code sub-record. Empty when no "Code" type is defined,
// which shows as type 0, or when the record has no array of that type.
ZEBString MakeDataStringCodeList(const ZEBRec& rec, const ZEBIntArray*, DataForm) {
    const RecType codeType = ZEBItemDef::getDefType(QStringLiteral("Code"));
    const ZEBRecArray* codes = codeType ? rec.findRecArray(codeType) : nullptr;
    if (!codes) return {};
    ZEBString labels;
    for (const ZEBSubRec& code : *codes) AppendPart(labels, ", ", ChoiceText(code, 1));
    return labels;
}
