/*
 * Keeps a companion control in step with the choice made in a combo box. One class refills a list
 * of field names when a type is chosen or shown; the other destroys the sub-records that depended
 * on the old choice. Both use BoundField to reach the record field behind a control, and do
 * without it when the form has no current record.
 */
#include "zebitems/ui/controls/type_combo_boxes.h"

#include "zebitems/ui/form/general_item_view.h"

namespace {

/// The field of the form's current record that `control` is bound to; empty when there is none.
FieldRef BoundField(ZEBControl& control) {
    const ZEBRecView* view = control.view();
    const ControlDescriptor* entry = view ? view->findControlDescriptor(&control) : nullptr;
    return entry && view->curRec() ? view->curRec()->fieldRef(entry->field) : FieldRef();
}

}  // namespace

ZEBRecTypeComboBoxWithFieldList::ZEBRecTypeComboBoxWithFieldList(const Place& where, int companionId)
    : ZEBComboBox(where), companionId_(companionId) {
    onSelect([this] { refillCompanion(); });
}

ZEBComboBox* ZEBRecTypeComboBoxWithFieldList::getFieldNameComboBox() {
    const auto* form = AGeneralItemView::of(ZEBControl::view());
    auto* companion = form ? form->findSpecialControl<ZEBComboBox>(companionId_) : nullptr;
    // If the id leads back to this box, it has no companion; otherwise it would replace its own
    // entries with field names.
    return companion == this ? nullptr : companion;
}

ZEBComboBox* ZEBRecTypeComboBoxWithFieldList::refillCompanion() {
    ZEBComboBox* companion = getFieldNameComboBox();
    if (companion) ZEBFunctionOptions::loadFieldNameList(*companion, selectedHandle(), {.withAny = true});
    return companion;
}

void ZEBRecTypeComboBoxWithFieldList::setGeneralValue(FieldRef value) {
    ZEBComboBox::setGeneralValue(value);
    ZEBComboBox* companion = refillCompanion();
    // The form may have shown the companion first, whose value the new list has just dropped.
    if (const FieldRef field = companion ? BoundField(*companion) : FieldRef()) {
        companion->setGeneralValue(field);
    }
}

ZEBComboBoxWithSubItemList::ZEBComboBoxWithSubItemList(const Place& where, ZEBSubItemList* companion)
    : ZEBComboBox(where), companion_(companion) {
    onSelect([this] {
        // The field still holds the old value at this point, so choosing the same entry again
        // keeps the sub-records.
        if (const FieldRef field = BoundField(*this); field && hasValueChanged(field)) resetFieldArray();
    });
}

void ZEBComboBoxWithSubItemList::resetFieldArray() {
    if (companion_ && companion_->itemArray()) companion_->deleteItemList();
    if (const FieldRef field = BoundField(*this)) {
        // Writing the choice now makes it the value that the next selection is compared with.
        getValue(field);
        ZEBControl::view()->curRec()->setChanged();
    }
}
