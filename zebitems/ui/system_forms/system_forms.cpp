/*
 * Holds the layouts of the system records' forms as constant tables and makes a form from the id
 * of its dialog resource. MakeSystemForm looks the id up in systemForms, then either calls the
 * factory named there or hands the rows to an AFixedFormView, which makes the controls from them.
 * The small functions ahead of the tables fill combo boxes, and two of them depend on context: one
 * on the current control definition, the other on what is selected in the parent form.
 */
#include "zebitems/ui/system_forms/system_forms.h"

#include <algorithm>

#include "zebitems/model/folder/folder.h"
#include "zebitems/model/index/index_item.h"
#include "zebitems/model/user/user_item.h"
#include "zebitems/model/view/view_item.h"
#include "zebitems/ui/find/search_item_forms.h"
#include "zebitems/ui/system_forms/fixed_form.h"
#include "zebprog/core/check.h"
#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/view_window.h"
#include "zebprog/ui/window_id.h"

namespace {

constexpr ControlType comboBox = CONTROL_TYPE_COMBOBOX;
constexpr ControlType checkBox = CONTROL_TYPE_CHECKBOX;
constexpr ControlType subItemList = CONTROL_TYPE_SUBITEMLIST;

// Ties two forms together: indexForm gives its type combo box this id, and FieldsOfIndexedType
// finds the box in the parent window by it. Both must use the same id, or the field list of an
// index stays unfilled.
constexpr int indexedTypeComboId = 5454;

using Lists = ZEBFunctionOptions;

// A row's fill function receives nothing but the combo box, so this and the next wrappers supply
// the loaders' other arguments. Loaders that need no more than the box are named in the tables
// directly.
void DataStrings(ZEBComboBox& combo) {
    Lists::loadDataStringList(combo, true);
}
void Views(ZEBComboBox& combo) {
    Lists::loadViewList(combo, {.withNotSet = true});
}
void SpecialFieldIds(ZEBComboBox& combo) {
    Lists::loadSpecialFieldIdList(combo, true);
}
void SpecialControlIds(ZEBComboBox& combo) {
    Lists::loadSpecialControlIdList(combo, true);
}
void Types(ZEBComboBox& combo) {
    Lists::loadTypeList(combo, true);
}
void FieldsOfListedType(ZEBComboBox& combo) {
    // The type comes from shared state and not from the form, so it has to be set before the
    // controls are made. With no current control definition, anyType is passed instead.
    Lists::loadFieldNameList(combo,
                             CurControlDefSubItem ? CurControlDefSubItem->linkedType.asRecNum() : anyType);
}
/// The type as it is chosen in the index's form, which may not be saved yet.
void FieldsOfIndexedType(ZEBComboBox& combo) {
    // The box being filled belongs to the form of one index field; the type is chosen one level
    // up, in the form that opened it.
    const ZEBRecView* parent = combo.ZEBControl::view()->parentView();
    const auto* types = parent ? FindChild<ZEBComboBox>(parent->viewWindow(), indexedTypeComboId) : nullptr;
    // With no parent form, or no such box in it, the check is reported and the list is left
    // unfilled.
    if (Check(types, "ParentView != NULL")) Lists::loadFieldNameList(combo, types->selectedHandle());
}

// designItemDefForm copies rows from here by index, so inserting, removing or moving a row also
// changes that form.
constexpr FormRow itemDefForm[] = {
    {.id = 5123, .field = AItemDefItem::nameField, .maxLength = 80},
    {.id = 5127, .field = AItemDefItem::iconFileField, .maxLength = 80},
    {.control = comboBox, .id = 5133, .field = AItemDefItem::dataStringIdField, .fill = DataStrings},
    {.id = 5125, .field = AItemDefItem::viewNumField},
    {.id = 5135, .field = AItemDefItem::extraField},
    {.control = subItemList, .id = 5129, .field = AItemDefItem::fieldDefsField, .button = 5130},
};

// The same record as itemDefForm, with two differences: row 3, the typed view number, becomes a
// combo box of views under the same id 5125, and row 4, extraField, is left out. Row 5 is the
// sub-item list.
constexpr FormRow designItemDefForm[] = {
    itemDefForm[0], itemDefForm[1],
    itemDefForm[2], {.control = comboBox, .id = 5125, .field = AItemDefItem::viewNumField, .fill = Views},
    itemDefForm[5],
};

// The check box here has a field, so it is a plain one that edits markedField, unlike the one in
// valueForm.
constexpr FormRow fieldDefForm[] = {
    {.control = comboBox, .id = 5162, .field = AFieldDefSubItem::typeField, .fill = Lists::loadFieldTypeList},
    {.id = 5164, .field = AFieldDefSubItem::nameField},
    {.id = 5168, .field = AFieldDefSubItem::setting1Field},
    {.id = 5170, .field = AFieldDefSubItem::setting2Field},
    {.control = comboBox, .id = 5166, .field = AFieldDefSubItem::specialIdField, .fill = SpecialFieldIds},
    {.control = checkBox, .id = 5171, .field = AFieldDefSubItem::markedField},
};

// Rows that name no control are entry fields and take their type from the record definition. The
// button id in the last row belongs to the list and gets no row of its own.
constexpr FormRow itemViewForm[] = {
    {.id = 5142, .field = AItemViewItem::nameField, .maxLength = 80},
    {.id = 5149, .field = AItemViewItem::widthField},
    {.id = 5151, .field = AItemViewItem::heightField},
    {.id = 5144, .field = AItemViewItem::defNumField},
    {.id = 5158, .field = AItemViewItem::optionsField},
    {.control = subItemList, .id = 5145, .field = AItemViewItem::controlsField, .button = 5147},
};

using Control = AControlDefSubItem;
// Only the control type and the special control id are picked from lists. The other values, the
// field number and the linked type among them, are typed in.
constexpr FormRow controlDefForm[] = {
    {.control = comboBox, .id = 5201, .field = Control::controlTypeField, .fill = Lists::loadControlTypeList},
    {.id = 5203, .field = Control::nameField},
    {.id = 5210, .field = Control::xField},
    {.id = 5207, .field = Control::yField},
    {.id = 5211, .field = Control::widthField},
    {.id = 5213, .field = Control::heightField},
    {.id = 5205, .field = Control::fieldNumField},
    {.id = 5215, .field = Control::textField, .maxLength = 120},
    {.id = 5217, .field = Control::listSourceField},
    {.id = 5219, .field = Control::linkedTypeField},
    {.id = 5221, .field = Control::controlOptionField},
    {.control = comboBox, .id = 5223, .field = Control::specialControlIdField, .fill = SpecialControlIds},
    {.id = 5539, .field = Control::extraText1Field},
    {.id = 5257, .field = Control::extraText2Field},
    {.id = 5258, .field = Control::fontNameField},
    {.id = 5264, .field = Control::pointSizeField},
    {.id = 5225, .field = Control::extraNameField},
};

// The check box has no field on purpose: field 0 makes it the control that marks this value as the
// default of its array. Giving it a field would turn it into an ordinary check box.
constexpr FormRow valueForm[] = {
    {.id = 5262, .field = AValueSubItem::textField, .maxLength = 120},
    {.control = checkBox, .id = 5263},
};

using Column = AFieldColumnInfoSubItem;
// The choice of fields follows the linked type of the control definition that is current when this
// form's controls are made.
constexpr FormRow fieldColumnForm[] = {
    {.id = 5444, .field = Column::headingField},
    {.control = comboBox, .id = 5446, .field = Column::fieldNumField, .fill = FieldsOfListedType},
    {.id = 5442, .field = Column::widthField},
};

// The type box must keep its shared id, because the form of each key field reads the selection
// from it, saved or not.
constexpr FormRow indexForm[] = {
    {.id = 5452, .field = AIndexItem::nameField},
    {.control = comboBox, .id = indexedTypeComboId, .field = AIndexItem::indexedTypeField, .fill = Types},
    {.control = subItemList, .id = 5456, .field = AIndexItem::keyFieldsField, .button = 5457},
    {.control = checkBox, .id = 5458, .field = AIndexItem::quickListField},
};

// Filled once, while the controls are made, from the type selected in the parent form at that
// moment.
constexpr FormRow indexFieldForm[] = {
    {.control = comboBox,
     .id = 5462,
     .field = AIndexFieldSubItem::fieldNumField,
     .fill = FieldsOfIndexedType},
};

constexpr FormRow linkForm[] = {
    {.id = 5486, .field = ZEBLinkSubItem::linkedRecNumField},
};

// The position comes first in the control table, but firstFocus moves the starting focus to the
// width.
constexpr FormRow folderForm[] = {
    {.id = 5310, .field = AFolder::xField},
    {.id = 5311, .field = AFolder::yField},
    {.id = 5292, .field = AFolder::widthField, .firstFocus = true},
    {.id = 5294, .field = AFolder::heightField},
    {.control = subItemList, .id = 5296, .field = AFolder::iconsField, .button = 5297},
};

// Eight rows below share this one field. Each names a different number of the function options, so
// each control reads and writes its own part and leaves the other seven alone.
constexpr FieldNum iconFunction = AFolderSubItem::functionOptionsField;
constexpr FormRow folderIconForm[] = {
    {.id = 5313, .field = AFolderSubItem::xField},
    {.id = 5315, .field = AFolderSubItem::yField},
    {.id = 5285, .field = AFolderSubItem::nameField, .firstFocus = true},
    {.id = 5317, .field = AFolderSubItem::iconNumField},
    {.id = 5319, .field = AFolderSubItem::iconFlagsField},
    {.id = 5281, .field = AFolderSubItem::iconFileField},
    {.id = 5283, .field = iconFunction, .part = &ZEBFunctionOptions::functionId},
    {.id = 5275, .field = iconFunction, .part = &ZEBFunctionOptions::recType},
    {.id = 5273, .field = iconFunction, .part = &ZEBFunctionOptions::itemCmd},
    {.id = 5277, .field = iconFunction, .part = &ZEBFunctionOptions::recNum},
    {.id = 5287, .field = iconFunction, .part = &ZEBFunctionOptions::viewNum},
    {.id = 5289, .field = iconFunction, .part = &ZEBFunctionOptions::flags},
    {.id = 5299, .field = iconFunction, .part = &ZEBFunctionOptions::additionalInfo},
    {.id = 5324, .field = iconFunction, .part = &ZEBFunctionOptions::additionalInfo2},
};

constexpr FormRow userForm[] = {
    {.id = 5494, .field = ZEBUserItem::nameField, .maxLength = 20},
    {.id = 5496, .field = ZEBUserItem::descriptionField, .maxLength = 80},
    {.control = subItemList, .id = 5498, .field = ZEBUserItem::foldersField, .button = 5499},
};

// The folder is given by its number in an entry field, not picked from a list.
constexpr FormRow userFolderForm[] = {
    {.id = 5505, .field = ZEBUserFolderSubItem::folderNumField},
    {.id = 5507, .field = ZEBUserFolderSubItem::xField},
    {.id = 5509, .field = ZEBUserFolderSubItem::yField},
    {.id = 5512, .field = ZEBUserFolderSubItem::widthField},
    {.id = 5514, .field = ZEBUserFolderSubItem::heightField},
    {.control = subItemList, .id = 5502, .field = ZEBUserFolderSubItem::iconsField, .button = 5503},
};

constexpr FormRow userIconForm[] = {
    {.id = 5516, .field = ZEBUserIconSubItem::iconIdField},
    {.id = 5518, .field = ZEBUserIconSubItem::xField},
    {.id = 5520, .field = ZEBUserIconSubItem::yField},
};

// Describes a form by its rows or by a factory; when both are given, the factory wins. With
// neither, the form opens without controls.
struct SystemForm {
    int resourceId;
    // Refers to the arrays above without copying them. They last as long as the program, which
    // meets AFixedFormView's demand that the rows outlive the form.
    std::span<const FormRow> rows;
    /// In place of rows, for a form with a class of its own.
    ViewFactory make = nullptr;
};

// A form can be made only if its id is listed here. The reserved id has an entry with no rows, so
// asking for it gives an empty form and not a failed check.
constexpr SystemForm systemForms[] = {
    {ITEM_DEF_FORM_ID, itemDefForm},
    {DESIGN_ITEM_DEF_FORM_ID, designItemDefForm},
    {FIELD_DEF_FORM_ID, fieldDefForm},
    {RESERVED_FORM_ID, {}},
    {ITEM_VIEW_FORM_ID, itemViewForm},
    {CONTROL_DEF_FORM_ID, controlDefForm},
    {VALUE_FORM_ID, valueForm},
    {FIELD_COLUMN_FORM_ID, fieldColumnForm},
    {INDEX_FORM_ID, indexForm},
    {INDEX_FIELD_FORM_ID, indexFieldForm},
    {LINK_FORM_ID, linkForm},
    {FOLDER_FORM_ID, folderForm},
    {FOLDER_ICON_FORM_ID, folderIconForm},
    {USER_FORM_ID, userForm},
    {USER_FOLDER_FORM_ID, userFolderForm},
    {USER_ICON_FORM_ID, userIconForm},
    {SEARCH_ITEM_FORM_ID, {}, MakeSearchItemForm},
    {SEARCH_CONDITION_FORM_ID, {}, MakeSearchConditionForm},
};

}  // namespace

std::unique_ptr<ZEBRecView> MakeSystemForm(ZEBModule* module, int resourceId, ZEBRecDef* def) {
    // Compares only the resourceId of each entry. The table is short, and its order matters only
    // if an id were listed twice, when the first would be used.
    const auto* form = std::ranges::find(systemForms, resourceId, &SystemForm::resourceId);
    if (!Check(form != std::end(systemForms), "View != NULL")) return nullptr;
    if (form->make) return form->make(module, resourceId, def);
    return std::make_unique<AFixedFormView>(module, resourceId, def, form->rows);
}

std::unique_ptr<ZEBRecView> SetDesignItemView(ZEBModule* module, ZEBRecDef* def) {
    // The definition is the same as for the ordinary form; the resource id alone selects the other
    // rows.
    return MakeSystemForm(module, DESIGN_ITEM_DEF_FORM_ID, def);
}
