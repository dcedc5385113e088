// Checking a design, and storing it with its type and their icons.
#include "zebdb/transaction.h"
#include "zebdesign/editor/design.h"
#include "zebitems/model/folder/folder_functions.h"
#include "zebitems/model/view/field_link.h"

namespace {

/// What the control lacks in order to work, or null.
const char* Lack(const Design::Control& control) {
    // An array field keeps the type of its sub-records in boundSetting2, where 0 means that none
    // was chosen.
    if (IsDataBound(control) && control.boundType == FIELD_TYPE_ARRAY && control.boundSetting2 == 0)
        return "the type of its sub-records";
    const bool listsRecords = control.controlType == CONTROL_TYPE_DEFINEABLE_COMBOBOX ||
                              control.controlType == CONTROL_TYPE_SEARCH_DEFINEABLE_COMBOBOX;
    return listsRecords && control.linkedType == 0 ? "the type of the records that it lists" : nullptr;
}

}  // namespace

// Checks run from the general to the particular, and the first fault ends the search. A report
// needs only a name. Faults in a control carry a pointer to it, so that the window can select it.
std::optional<Design::Fault> Design::findFault() const {
    const ZEBString name = view_->name.trimmed();
    if (name.isEmpty()) return Fault{"Enter a name first."};
    if (view_->isReport()) return std::nullopt;

    // Parts of the program find their types by name.
    const bool namesType = definesType() && !SameText(name, view_->definition()->name);
    // A name equal to the type's present one was ruled out above, so saving a form again does not
    // collide with its own type.
    if (namesType && ZEBItemDef::getDefType(name) != 0)
        return Fault{"There is already a type named '" + name + "'.  Enter another name."};
    if (!editsFields()) return std::nullopt;

    for (Control* control : controls()) {
        if (const char* lack = Lack(*control))
            return Fault{"'" + title(*control) + "' needs " + lack + ".", control};
    }
    return std::nullopt;
}

// Compares the controls' copies with the definition, so it must run before prepareDefinition
// writes those copies into it. A changed sub-record type counts too, since an array can keep its
// field type and still hold something else.
QStringList Design::retypedFields() const {
    QStringList names;
    for (const FieldNum number : editedFields_) {
        const Control* control = controlFor(number);
        const FieldDef* field = ZEBRecDef::getItemDef(type())->fieldDef(number);
        if (control && field &&
            (control->boundType != field->type || control->boundSetting2 != field->setting2))
            names << control->boundName;
    }
    return names;
}

/// The field link makes new fields and retires old ones. Changes to those that stay are made here.
ResultCode Design::prepareDefinition() {
    // Loading first and then applying the edits again keeps fields that were stored in the
    // meantime. A definition with number 0 has no record to load.
    AItemDefItem& def = *view_->definition();
    // Another view may have added a field since, and a save that failed has left its changes behind.
    const ResultCode result = def.recNum == 0 ? RC_OK : def.load(def.recNum);
    if (result != RC_OK) return result;

    // Must follow the load, which would otherwise put the stored value back.
    if (dataStringId_) def.dataStringId = *dataStringId_;
    for (Control* control : controls()) {
        // A new field left without a name takes the control's title. This comes before the test
        // below, which skips controls without a field in the definition.
        if (control->fieldNum == 0 && control->boundName.isEmpty()) control->boundName = title(*control);

        AFieldDefSubItem* field = def.fieldDefs.find(control->fieldNum.asRecNum());
        // Fields that were not edited here keep what was just loaded, so changes made to them
        // elsewhere survive.
        if (!field || !editedFields_.contains(control->fieldNum)) continue;
        field->type = control->boundType;
        field->name = control->boundName;
        field->setting2 = control->boundSetting2;
        field->specialId = control->boundSpecialId;
        field->saveChanges();
    }
    return RC_OK;
}

// Stops at the first failure and passes it on, so that save does not commit. The type gets its own
// two icons only if this save created it.
ResultCode Design::addIcons(bool isNewType) {
    if (view_->isReport()) {
        const ResultCode result = AddToReportFolder(*view_);
        return result == RC_OK ? AddToDesignReportFolder(*view_) : result;
    }
    ResultCode result = AddToDesignFolder(*view_);
    if (isNewType && result == RC_OK) result = AddToNewItemFolder(*view_->defItem);
    if (isNewType && result == RC_OK) result = AddToDataFolder(*view_->defItem);
    return result;
}

ResultCode Design::save() {
    if (isStored() && !view_->isChanged()) return RC_OK;
    // Both flags are read before view_->save(), because storing gives a new design its number and
    // may give it a type.
    const bool isNew = !isStored();
    const bool isNewType = type() == 0;
    view_->name = view_->name.trimmed();

    ZEBTransaction transaction(*view_->db());
    ResultCode result = transaction.result();
    // The definition goes first, so that names filled in for new fields are present when the view
    // is stored.
    if (result == RC_OK && editsFields()) result = prepareDefinition();
    if (result == RC_OK) result = view_->save();
    if (result == RC_OK && isNew) result = addIcons(isNewType);
    if (result == RC_OK) result = transaction.commit();
    // Cleared only after the commit. After a failure the edited numbers remain, and the next
    // attempt applies the same changes to a freshly loaded definition.
    if (result == RC_OK) editedFields_.clear();
    return result;
}
