// Views and reports as records. Storing and loading them is in view_storage.cpp.
#include "zebitems/model/view/view_item.h"

#include <optional>

#include "zebitems/model/item/form_ids.h"
#include "zebitems/model/search/item_search.h"
#include "zebprog/core/messages.h"

thread_local bool AItemViewItem::disableAutoLink = false;

namespace {

/// The fields that views and reports share.
std::unique_ptr<ZEBItemDef> StartDef(RecDefInfo info, ZEBDb* db, FieldType defNumType) {
    using Rec = AItemViewItem;
    info.viewResId = ITEM_VIEW_FORM_ID;
    auto def = std::make_unique<ZEBItemDef>(std::move(info), db);
    def->setRecTypeField();
    def->setField(Rec::nameField, {FIELD_TYPE_STRING}, &Rec::name);
    def->setField(Rec::widthField, {FIELD_TYPE_INT}, &Rec::width);
    def->setField(Rec::heightField, {FIELD_TYPE_INT}, &Rec::height);
    def->setField(Rec::defNumField, {defNumType}, &Rec::defNum);
    def->setField(Rec::controlsField, {FIELD_TYPE_ARRAY}, &Rec::controls);
    def->setField(Rec::optionsField, {FIELD_TYPE_INT}, &Rec::options);
    def->setElementDef(Rec::controlsField, MakeControlSubItemDef(def->module(), 0));
    return def;
}

/// The name of a stored type that shows its records in the view, or nothing. A deleted type counts, since its
/// records are still read and shown.
std::optional<ZEBString> TypeShownIn(RecNum viewNum) {
    const ZEBItemDef* master = ZEBItemDef::find(itemDefType);
    if (!master || viewNum == 0) return std::nullopt;
    ZEBItemSearch all(0, itemDefType);
    constexpr Fetch deletedToo{.includeDeleted = true};
    for (auto rec = master->getItem(firstItem, nullptr, &all, deletedToo); rec;
         rec = master->getItem(nextItem, rec.get(), &all, deletedToo)) {
        const auto* def = dynamic_cast<const AItemDefItem*>(rec.get());
        if (def && def->viewNum.asRecNum() == viewNum) return def->name;
    }
    return std::nullopt;
}

}  // namespace

ResultCode AItemViewItem::deleteRec() {
    // Without its form a type's records could not be opened, nor its fields be given their choices.
    if (const auto type = isReport() || isDeleted() ? std::nullopt : TypeShownIn(recNum)) {
        ZEBMsg::userMsg("This form shows the records of \"" + *type + "\", you can not delete it.");
        return RC_REFUSED;
    }
    return ZEBItem::deleteRec();
}

RecPtr<> AItemViewItem::newInstance() const {
    return MakeRec<AItemViewItem>();
}

RecPtr<> AReportItem::newInstance() const {
    return MakeRec<AReportItem>();
}

AControlDefSubItem* AItemViewItem::setSubItem(ItemCmd cmd, const ControlSettings& settings) {
    const auto control = RecCast<AControlDefSubItem>(controls.getItem(cmd));
    if (!control) return nullptr;
    control->controlType = settings.controlType;
    control->name = settings.name;
    control->x = settings.rect.x();
    control->y = settings.rect.y();
    control->width = settings.rect.width();
    control->height = settings.rect.height();
    control->fieldNum = settings.fieldNum;
    control->text = settings.text;
    control->listSource = settings.listSource;
    control->linkedType = settings.linkedType;
    control->controlOption = settings.controlOption;
    control->specialControlId = settings.specialControlId;
    control->boundType = settings.boundType;
    control->boundName = settings.name;
    control->boundSetting1 = settings.boundSetting1;
    control->boundSetting2 = settings.boundSetting2;
    control->boundSpecialId = settings.boundSpecialId;
    control->extraText1 = settings.extraText1;
    control->extraText2 = settings.extraText2;
    control->sectionDefaultType = settings.sectionDefaultType;
    return control->save() == RC_OK ? control.get() : nullptr;
}

RecType AItemViewItem::findDefaultRecTypeForPointInSection(QPoint point) const {
    if (!isReport()) return defItem ? defItem->recNum : 0;

    const auto* section = controls.findIf([&](const AControlDefSubItem& control) {
        return control.controlType == CONTROL_TYPE_SECTIONBOX && control.rect().contains(point);
    });
    return (section && section->sectionDefaultType != 0 ? section->sectionDefaultType : options).asRecNum();
}

std::unique_ptr<ZEBItemDef> MakeItemViewItemDef(ZEBModule* module, RecType type, ZEBDb* db) {
    auto def = StartDef({module, type, "Item View", MakeRec<AItemViewItem>()}, db, FIELD_TYPE_RECNUM);
    def->finishInit();
    return def;
}

std::unique_ptr<ZEBItemDef> MakeReportItemDef(ZEBModule* module, RecType type, ZEBDb* db) {
    auto def = StartDef({module, type, "Report", MakeRec<AReportItem>()}, db, FIELD_TYPE_INT);
    def->setField(AReportItem::extraField, {FIELD_TYPE_INT}, &AReportItem::extra);
    def->finishInit();
    return def;
}
