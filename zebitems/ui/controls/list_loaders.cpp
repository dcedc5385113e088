/*
 * Fills combo boxes with fixed names, with the names of stored records and with field names, using
 * as each entry's handle the number that the choice stands for. The loaders of ZEBFunctionOptions
 * first empty the box through Restart, which can add a leading entry for 0. Fixed names and fields
 * are then appended in their own order, while record names go in through addAscending. Selections
 * and default handles are set last, when the entries exist.
 */
#include <functional>

#include "zebitems/model/function/function_options.h"
#include "zebitems/model/function/name_lists.h"
#include "zebitems/model/index/index_item.h"
#include "zebitems/model/item/item_def.h"
#include "zebitems/model/view/control_ids.h"
#include "zebitems/model/view/view_item.h"
#include "zebprog/core/check.h"
#include "zebprog/ui/combo_box.h"

namespace {

constexpr FieldNum numberedFieldCount = 50;
constexpr FieldNum firstPseudoField = -10;
constexpr FieldNum lastPseudoField = -99;

/// Empties the list, and starts it with an entry for 0 when that is `wanted`.
void Restart(ZEBComboBox& combo, bool wanted = false, const ZEBString& leadingText = {}) {
    combo.removeAll();
    if (wanted) combo.addAsLastWithHandle(leadingText, 0);
}

template <class Entries>
void LoadNames(ZEBComboBox& combo, const Entries& entries, bool withNone = false) {
    Restart(combo, withNone, "<None>");
    // Appending keeps the order of the name table, so a table that should look sorted has to be
    // sorted itself.
    for (const auto& [text, value] : entries) combo.addAsLastWithHandle(text, static_cast<Handle>(value));
}

/// The names of the records of a system type, whose class is `Rec`, that `accepts` lets pass.
template <class Rec>
std::vector<ListEntry> RecordNames(RecType type, const std::function<bool(const Rec&)>& accepts = {}) {
    std::vector<ListEntry> entries;
    const ZEBItemDef* def = ZEBItemDef::find(type);
    if (!Check(def, "ItemDef != NULL")) return entries;
    for (const auto& item : def->records()) {
        // A record of another class is skipped without a failed check, and an empty `accepts` lets
        // every record of the class pass.
        const auto* rec = dynamic_cast<const Rec*>(item.get());
        if (rec && (!accepts || accepts(*rec))) entries.push_back({rec->name, rec->recNum});
    }
    return entries;
}

void AddReports(ZEBComboBox& combo, const ZEBString& namePart, bool selectFirst) {
    combo.addAscending(RecordNames<AReportItem>(
        reportType, [&](const AReportItem& report) { return TextContains(report.name, namePart); }));
    // The count includes a leading entry that the caller added through Restart, so "<Not Set>" or
    // "<New Report>" alone is enough for a selection.
    if (!selectFirst || combo.count() == 0) return;
    combo.select(0);
    // A list that is bound to a field would otherwise lose its selection to the new record's 0.
    combo.setDefaultHandle(combo.selectedHandle());
}

void AddField(ZEBComboBox& combo, const ZEBString& name, FieldNum number) {
    combo.addAsLastWithHandle(name, static_cast<Handle>(number));
}

void AddFieldNames(ZEBComboBox& combo, const ZEBRecDef& def, bool withPseudoFields) {
    for (FieldNum number = 1; number <= def.numFields(); ++number) {
        const FieldDef& field = *def.fieldDef(number);
        // Skipped fields leave gaps in the handles: if field 2 of 3 is a header, the list holds 1
        // and 3. Handles are field numbers, not positions.
        if (field.type == FIELD_TYPE_HEADER || field.retired) continue;
        AddField(combo, def.getFieldName(number).value_or(field.name), number);
    }
    // Pseudo-fields count downwards from -10, and the first number without a name ends the loop.
    // If -10 and -11 have names and -12 has none, a name for -13 would not be listed, so these
    // numbers must stay contiguous.
    for (FieldNum number = firstPseudoField; withPseudoFields && number >= lastPseudoField; --number) {
        const auto name = def.getFieldName(number);
        if (!name) break;
        AddField(combo, *name, number);
    }
}

FieldType TypeOfField(RecType type, FieldNum field) {
    // The header type doubles as the answer for "no particular field", and is also returned when
    // the check below fails. The record number gets its own case before the definition is looked
    // up.
    if (type == anyType || field == 0) return FIELD_TYPE_HEADER;
    if (field == FIELD_NUM_RECNUM) return FIELD_TYPE_INT;
    const ZEBRecDef* def = ZEBRecDef::getItemDef(type);
    const FieldDef* found = def ? def->fieldDef(field) : nullptr;
    return Check(found, "FieldInfo != NULL") ? found->type : FIELD_TYPE_HEADER;
}

}  // namespace

void ZEBFunctionOptions::loadSearchCommandList(ZEBComboBox& combo, RecType type, FieldNum field) {
    LoadNames(combo, SearchCommandEntries(TypeOfField(type, field)));
}

void ZEBFunctionOptions::loadCommandList(ZEBComboBox& combo) {
    LoadNames(combo, CommandEntries());
}

void ZEBFunctionOptions::loadFieldTypeList(ZEBComboBox& combo) {
    LoadNames(combo, FieldTypeEntries());
}

void ZEBFunctionOptions::loadControlTypeList(ZEBComboBox& combo) {
    LoadNames(combo, ControlTypeEntries());
}

void ZEBFunctionOptions::loadSpecialControlIdList(ZEBComboBox& combo, bool withNone) {
    LoadNames(combo, SpecialControlIdEntries(), withNone);
}

void ZEBFunctionOptions::loadSpecialFieldIdList(ZEBComboBox& combo, bool withNone) {
    LoadNames(combo, SpecialFieldIdEntries(), withNone);
}

void ZEBFunctionOptions::loadFunctionList(ZEBComboBox& combo, bool withFormFunctions) {
    LoadNames(combo, FunctionEntries(withFormFunctions));
}

void ZEBFunctionOptions::loadDataStringList(ZEBComboBox& combo, bool withNone) {
    LoadNames(combo, DataStringEntries(), withNone);
}

void ZEBFunctionOptions::loadTypeList(ZEBComboBox& combo, bool withAny, const ZEBString& anyText) {
    Restart(combo, withAny, anyText.isEmpty() ? "<Any Type>" : anyText);
    // Links are offered whether or not their type has a definition record, but only once.
    auto entries = RecordNames<AItemDefItem>(
        itemDefType, [](const AItemDefItem& definition) { return definition.recNum != linkType; });
    entries.push_back({getTypeName(linkType), linkType});
    combo.addAscending(std::move(entries));
}

void ZEBFunctionOptions::loadViewList(ZEBComboBox& combo, RecordListOptions options) {
    // Both texts stand for handle 0, so there is at most one leading entry, and "<Not Set>" wins
    // when both are asked for.
    Restart(combo, options.withNotSet || options.withNew, options.withNotSet ? "<Not Set>" : "<New View>");
    const WithoutAutoLink namesOnly;
    combo.addAscending(RecordNames<AItemViewItem>(itemViewType));
    // Unlike AddReports, this leaves the box's default handle as it was.
    if (options.selectFirst && combo.count() > 0) combo.select(0);
}

void ZEBFunctionOptions::loadReportList(ZEBComboBox& combo, RecordListOptions options) {
    Restart(combo, options.withNotSet || options.withNew, options.withNotSet ? "<Not Set>" : "<New Report>");
    AddReports(combo, {}, options.selectFirst);
}

void ZEBFunctionOptions::loadLabelReportList(ZEBComboBox& combo, bool selectFirst) {
    Restart(combo);
    // A report belongs to this list by its name alone: "Shipping Label" is in it, and renaming the
    // report to "Shipping" takes it out.
    AddReports(combo, "Label", selectFirst);
}

void ZEBFunctionOptions::loadEnvelopeReportList(ZEBComboBox& combo, bool selectFirst) {
    Restart(combo);
    AddReports(combo, "Envelope", selectFirst);
}

void ZEBFunctionOptions::loadIndexList(ZEBComboBox& combo, bool withNoIndex) {
    Restart(combo, withNoIndex, "<No Index>");
    // Indexes with the STATUS_UNLISTED bit are left out here, whatever other status bits they
    // have.
    combo.addAscending(RecordNames<AIndexItem>(
        indexType, [](const AIndexItem& index) { return !(index.status & STATUS_UNLISTED); }));
}

// The entries come in a fixed order: the leading ones, the fields, then the record number. A type
// without a definition gets no field entries, and numbered fields are offered only when no type is
// given.
void ZEBFunctionOptions::loadFieldNameList(ZEBComboBox& combo, RecType type, FieldListOptions options) {
    Restart(combo, options.withNotSet, "<Not Set>");
    if (options.withAny) AddField(combo, "<Any Field>", 0);
    if (type != anyType) {
        const ZEBRecDef* def = ZEBRecDef::getItemDef(type);
        if (def) AddFieldNames(combo, *def, options.withPseudoFields);
    } else if (options.numberedWithoutType) {
        for (FieldNum number = 1; number <= numberedFieldCount; ++number) {
            AddField(combo, ZEBString("<Field #%1>").arg(number), number);
        }
    }
    if (options.withRecNum) AddField(combo, "<Record Number>", FIELD_NUM_RECNUM);
    // This drops whatever was selected before, so a caller that wants to keep a bound value has to
    // set it again after the load, as ZEBRecTypeComboBoxWithFieldList::setGeneralValue does.
    combo.setValue(Handle{0});
}

void AControlDefSubItem::loadValuesIntoComboBox(ZEBComboBox& combo, bool selectDefault) const {
    // For this control id the stored values and their default play no part.
    if (specialControlId == typeListControlId) return ZEBFunctionOptions::loadTypeList(combo, true);
    combo.removeAll();
    for (const AValueSubItem& value : values) {
        // A value without a handle of its own goes by its sub-record number: handle 0 with record
        // number 4 gives 4, while handle 12 with record number 4 gives 12.
        const Handle handle = value.handle != 0 ? value.handle.asRecNum() : value.recNum;
        combo.addAsLastWithHandle(value.text, handle);
        // The array names its default by sub-record number, so the comparison uses recNum even
        // where the entry's handle differs. The box is then given the handle.
        if (value.recNum != values.defaultRecNum()) continue;
        combo.setDefaultHandle(handle);
        if (selectDefault) combo.setValue(handle);
    }
}
