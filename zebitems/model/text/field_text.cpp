/*
 * Turns stored field values into the text a user sees, and display text back into stored values.
 * GetField() sends negative numbers to the pseudo-fields and integer fields through the choices of
 * the type's view, which give a list entry or the title of a linked record. A title is itself
 * built from fields, so these functions can re-enter each other, and a per-thread chain in
 * LinkedTitle() bounds that. MakeDataStringForItem() joins several such texts into one line.
 */
#include "zebitems/model/text/field_text.h"

#include <QScopeGuard>

#include <algorithm>
#include <vector>

#include "zebitems/model/item/field_ids.h"
#include "zebitems/model/item/item_def.h"
#include "zebitems/model/text/field_choices.h"
#include "zebitems/model/text/lookup.h"
#include "zebitems/model/text/pseudo_fields.h"
#include "zebprog/core/check.h"
#include "zebprog/core/messages.h"

namespace {

// A width of 8 turns "Incomplete" into "Incom...", with the dots counted in the width. Below 3 the
// dots do not fit, so a width of 2 gives "In". A width of 0 or less means no limit.
ZEBString CutToWidth(ZEBString text, int width) {
    constexpr QLatin1String ellipsis("...");
    if (width <= 0 || CharCount(text) <= width) return text;
    if (width < ellipsis.size()) return LeftChars(text, width);
    return LeftChars(text, width - ellipsis.size()) + ellipsis;
}

// A value that the list lacks fails the check named by `expression` and then appears as its plain
// number.
ZEBString EntryText(const NamedValues& entries, ZEBInt value, const char* expression) {
    const auto entry = std::ranges::find(entries, value.value(), &NamedValue::value);
    if (entry != entries.end()) return entry->text;
    Check(false, expression);
    return value.text();
}

ZEBString LinkedTitle(ZEBInt value) {
    // A title may be made of another record's title, and so on. The chain ends in a plain number where it
    // comes back on itself, or is longer than any title could usefully be.
    constexpr std::size_t longestChain = 8;
    thread_local std::vector<RecNum> chain;
    const RecNum number = value.asRecNum();
    // If the title of record 5 leads to record 7 and that one back to 5, the inner 5 is already on
    // the chain and is shown as "5".
    if (chain.size() >= longestChain || std::ranges::count(chain, number) != 0) return value.text();

    const auto rec = FetchItem(number);
    if (!rec) {
        ZEBMsg::userMsg("Unable to load record number " + value.text() +
                        "\nRecord could be deleted or locked.");
        return "<Record Not Found>";
    }
    chain.push_back(number);
    // Pops on every way out, exceptions included. A number left behind would make later titles of
    // that record on this thread come out as plain numbers.
    const auto leave = qScopeGuard([] { chain.pop_back(); });
    return rec->titleString(true);
}

bool IsAllDigits(const ZEBString& text) {
    return std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

ZEBString GetField(const ZEBRec& rec, FieldNum number, FieldText form, int width) {
    if (number < 0) return CutToWidth(PseudoFieldText(rec, number), width);

    const FieldDef* field =
        form == FieldText::display && rec.recDef() ? rec.recDef()->fieldDef(number) : nullptr;
    // The qualified call runs the base class version. A virtual call could come straight back here
    // and never end.
    if (!field) return rec.ZEBRec::getField(number, form, width);

    // Tested before the integer case, which would look for a control in the view instead.
    if (field->specialId == completedFieldId)
        return CutToWidth(CompletionText(rec.field<ZEBInt>(number)), width);
    if (IsIntType(field->type)) return CutToWidth(ChoiceText(rec, number), width);
    if (field->type != FIELD_TYPE_STRING) return rec.ZEBRec::getField(number, form, width);

    auto text = rec.field<ZEBString>(number);
    if (text.isEmpty() && field->specialId == fieldNameFieldId)
        text = "Field#" + ZEBString::number(rec.recNum);
    return CutToWidth(std::move(text), width);
}

ZEBString GetDisplayStringForRecNumField(const ZEBRecDef& def, FieldNum number, ZEBInt value) {
    const FieldChoices* choices = FindFieldChoices(def, number);
    if (!choices) return value.text();

    switch (choices->controlType) {
        case CONTROL_TYPE_COMBOBOX:
            // Zero stands for no choice and must leave before the list search, which would fail a
            // check when no entry has the value 0.
            if (value == 0) return {};
            if (!choices->values.empty()) return EntryText(choices->values, value, "ValueItem != NULL");
            if (!choices->columns.empty())
                return EntryText(choices->columns, value, "FieldColumnInfo != NULL");
            // A combo box without a list of its own lists records, such as types or views.
            return LinkedTitle(value);
        case CONTROL_TYPE_DEFINEABLE_COMBOBOX: return value == 0 ? ZEBString() : LinkedTitle(value);
        default: return value.text();
    }
}

ZEBString ChoiceText(const ZEBRec& rec, FieldNum number) {
    return GetDisplayStringForRecNumField(*rec.recDef(), number, rec.field<ZEBInt>(number));
}

ZEBString CompletionText(ZEBInt completed) {
    return completed != 0 ? QStringLiteral("Completed") : QStringLiteral("Incomplete");
}

ZEBString GetInternalValueFromDisplayString(RecType type, FieldNum number, const ZEBString& text,
                                            FieldText form) {
    const ZEBRecDef* def =
        form == FieldText::display && type != anyType ? ZEBRecDef::getItemDef(type) : nullptr;
    const FieldDef* field = def ? def->fieldDef(number) : nullptr;
    if (!field || !IsIntType(field->type)) return text;
    if (text.isEmpty()) return "0";

    // Digits alone are taken as a number in stored form, so "12" comes back as "12" without a
    // search of the list.
    const FieldChoices* choices = IsAllDigits(text) ? nullptr : FindFieldChoices(*def, number);
    if (!choices) return text;
    if (choices->controlType == CONTROL_TYPE_COMBOBOX) {
        for (const NamedValue& entry : choices->values) {
            if (SameText(entry.text, text)) return ZEBString::number(entry.value);
        }
    } else if (choices->controlType == CONTROL_TYPE_DEFINEABLE_COMBOBOX) {
        if (const auto rec = FindRecGivenFieldData(choices->linkedType, 1, text))
            return ZEBString::number(rec->recNum);
    }
    return text;
}

ZEBString GetInternalValueForField(const ZEBRec& rec, FieldNum number, const ZEBString& text) {
    return GetInternalValueFromDisplayString(rec.recType(), number, text);
}

ZEBString MakeDataStringForItem(const ZEBRec& rec, const ZEBIntArray* fields, DataForm form, int maxFields) {
    const bool listed = fields && !fields->empty();
    if (form == DataForm::brief && (listed || !fields)) return rec.getField(1);

    const auto separator = QStringLiteral(", ");
    ZEBString text;
    if (listed) {
        for (const FieldNum number : *fields) {
            // A 0 in the list is reported and left out, while negative numbers pass on as
            // pseudo-fields.
            if (Check(number != 0, "FieldNum != 0")) AppendPart(text, separator, rec.getField(number));
        }
    } else {
        // A record of 3 fields that is asked for 5 stops at 3.
        for (FieldNum number = 1; number <= std::min(rec.numFields(), maxFields); ++number)
            AppendPart(text, separator, rec.getField(number));
    }
    return text;
}
