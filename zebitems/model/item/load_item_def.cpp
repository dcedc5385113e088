// Building the definition of a user's type from its record.
#include <QScopedValueRollback>

#include "zebitems/model/item/definition_directory.h"
#include "zebitems/model/item/definition_item.h"
#include "zebitems/model/text/data_strings.h"
#include "zebitems/model/text/pseudo_fields.h"
#include "zebprog/core/check.h"

namespace {

/// Numbers of deleted fields are never given again, but one far beyond the others comes from a damaged
/// record, and every record of the type would reserve room up to it.
constexpr RecNum highestFieldNum = 0xffff;

RecPtr<ZEBItem> FetchDefinitionRecord(const ZEBItemDef& master, RecType type) {
    const QScopedValueRollback withLinks(GlobalUnpackLinkList, true);
    return master.getItem(type, {.includeDeleted = true});
}

std::unique_ptr<ZEBRecDef> MakeEmptyDef(const AItemDefItem& stored, bool isSub) {
    RecDefInfo info{.module = stored.recDef()->module(),
                    .type = stored.recNum,
                    .name = stored.name,
                    .viewNum = stored.viewNum.asRecNum(),
                    .iconFile = stored.iconFile};
    if (isSub) {
        info.prototype = MakeRec<ZEBSubItem>();
        return std::make_unique<ZEBSubItemDef>(std::move(info));
    }
    info.prototype = MakeRec<ZEBItem>();
    return std::make_unique<ZEBItemDef>(std::move(info), stored.db());
}

}  // namespace

std::unique_ptr<ZEBRecDef> LoadItemDef(RecType type, bool isSub) {
    // The record of a built-in type only holds its number: the definition is constructed or there is none.
    const ZEBItemDef* master = IsBuiltInType(type) ? nullptr : ZEBItemDef::find(itemDefType);
    if (!master) return nullptr;

    auto rec = FetchDefinitionRecord(*master, type);
    if (!Check(rec, "DefItem != NULL")) return nullptr;
    const auto stored = RecCast<AItemDefItem>(std::move(rec));
    if (!Check(stored, "DefItem->recType() == itemDefType")) return nullptr;

    auto def = MakeEmptyDef(*stored, isSub);
    if (stored->dataStringId != 0) def->dataStringFunction = GetDataStringFunction(stored->dataStringId);
    for (const AFieldDefSubItem& field : stored->fieldDefs) {
        if (Check(field.recNum <= highestFieldNum, "FieldNum <= highestFieldNum"))
            def->setField(static_cast<FieldNum>(field.recNum), field.fieldDef());
    }
    // A gap left by a deleted field is no field to offer.
    for (FieldNum number = 1; number <= def->numFields(); ++number) {
        if (!stored->fieldDefs.find(number)) def->setField(number, {.retired = true});
    }
    NamePseudoFields(*def);
    def->finishInit();
    NoteLoadedDefinition(*stored);
    return def;
}
