/*
 * Turns the stored definitions of a form's controls into live controls. BuildControl looks the
 * control type up in the builders table, settles the type of the bound field, refuses fields that
 * the control cannot edit and then runs the row's build function. The functions share the
 * FormBuild: they take ids from its counter and enter controls that others depend on in its event
 * details. Supporting another control type takes a build function and a row in the table.
 */
#include "zebitems/ui/form/control_builders.h"

#include <algorithm>

#include "zebitems/ui/controls/advanced_check_box.h"
#include "zebitems/ui/controls/custom_mle.h"
#include "zebitems/ui/controls/display_field.h"
#include "zebitems/ui/controls/headings.h"
#include "zebitems/ui/controls/item_combo_box.h"
#include "zebitems/ui/controls/print_controls.h"
#include "zebitems/ui/controls/sub_item_combo_box.h"
#include "zebitems/ui/controls/sub_item_list.h"
#include "zebitems/ui/controls/type_combo_boxes.h"
#include "zebitems/ui/controls/user_buttons.h"
#include "zebitems/ui/find/make_search_control.h"
#include "zebitems/ui/form/control_options.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebitems/ui/select/select_list.h"
#include "zebprog/core/rec_def.h"
#include "zebprog/ui/pictures.h"
#include "zebprog/ui/printer.h"
#include "zebprog/ui/view_window.h"

namespace {

/// One control in the making.
struct Build {
    FormBuild& form;
    AControlDefSubItem& def;
    FormRect rect;
    FieldType fieldType;

    // Reads form.id at the moment of the call. Functions that need a companion id must take it
    // first, or button and control would get the same number. With the counter at 10, the button
    // gets 10 and the control 11.
    Place place() const { return At(&form.window, form.id, rect); }
    /// Leaves the control's id to its button and heading, and gives the control the next.
    int takeCompanionId() { return form.id++; }
    // Here listSource is a set of option bits, while BuildComboBox compares it as one whole value.
    bool has(std::int32_t option) const { return def.listSource & option; }
    bool is(SpecialControlId id) const { return def.specialControlId == id; }
    /// `controlOption` names where a new record's value comes from.
    bool hasDefaultSource() const { return def.controlOption != 0; }
};

// Serves controls that need nothing but a caption. Returning the base type lets each instance fit
// Builder::build.
template <class Control>
ZEBControl* BuildCaptioned(Build& b) {
    auto* control = new Control(b.place());
    control->setText(b.def.text);
    return control;
}

ZEBControl* BuildText(Build& b) {
    auto* text = new ZEBStaticText(b.place(), b.def.text);
    ApplyFont(*text, b.def);
    return text;
}

ZEBControl* BuildEntryField(Build& b) {
    // Only these fields report changes. The duration field is entered in the event details below,
    // but does not report.
    const bool notifies = b.is(startTimeControlId) || b.is(endTimeControlId) || b.is(calendarDateControlId);
    auto* field = new ZEBEntryFieldWithHeading(
        b.place(), {.type = b.fieldType, .maxLength = maxEntryLength, .notifiesChanges = notifies},
        b.def.text);
    if (b.is(startTimeControlId)) b.form.wantEventDetails().startTime = field;
    if (b.is(endTimeControlId)) b.form.wantEventDetails().endTime = field;
    if (b.is(durationControlId)) b.form.wantEventDetails().duration = field;
    if (b.is(calendarDateControlId)) b.form.wantEventDetails().calendarDate = field;
    const bool isDateOrTime = b.fieldType == FIELD_TYPE_DATE || b.fieldType == FIELD_TYPE_TIME;
    // Called for its effect alone: the form needs event details even though this field is not
    // entered in them.
    if (isDateOrTime && b.hasDefaultSource()) b.form.wantEventDetails();
    return field;
}

ZEBControl* BuildMultiLineField(Build& b) {
    return new ZEBMultiLineEntryField(
        b.place(), {.wordWrap = !b.has(MULTI_LINE_NO_WRAP), .acceptsTab = b.has(MULTI_LINE_ACCEPTS_TAB)});
}

ZEBControl* BuildCustomMle(Build& b) {
    const int buttonId = b.takeCompanionId();
    auto* field = new ZEBCustomMLE(b.place(), buttonId, b.def.functionOptions);
    field->setExtraName(b.def.extraName);
    field->setHeading(b.def.text);
    return field;
}

ZEBControl* BuildListBox(Build& b) {
    const int headingId = b.takeCompanionId();
    auto* list = new ZEBListBoxWithTitle(b.place(), headingId);
    list->setHeading(b.def.text);
    return list;
}

ZEBControl* BuildSubItemList(Build& b) {
    const int buttonId = b.takeCompanionId();
    auto* list = new ZEBSubItemList(b.place(), buttonId);
    list->setExtraName(b.def.extraName);
    list->setHeading(b.def.text);
    list->fields = b.def.loadValuesIntoFieldArray();
    return list;
}

void LoadItemTypes(ZEBComboBox& combo, const ZEBRec* shown) {
    // The list has to be filled before an entry can be selected. A shown record decides the entry,
    // otherwise the first one is taken, and an empty list is left without a selection.
    ZEBFunctionOptions::loadTypeList(combo);
    if (shown) {
        combo.setValue(shown->recType());
    } else if (combo.count() > 0) {
        combo.select(0);
    }
}

ZEBControl* BuildComboBox(Build& b) {
    auto* combo = b.def.listSource == LIST_SOURCE_TYPES_WITH_FIELDS
                      ? new ZEBRecTypeComboBoxWithFieldList(b.place(), fieldNameControlId)
                      : new ZEBComboBox(b.place());
    combo->zeroIsNoSelection = false;
    switch (b.def.listSource) {
        case LIST_SOURCE_PRINTERS:
            // Without a printer object the list stays empty.
            if (CurProgram->printer) CurProgram->printer->loadPrinterList(*combo);
            break;
        case LIST_SOURCE_ENVELOPE_REPORTS: ZEBFunctionOptions::loadEnvelopeReportList(*combo, true); break;
        case LIST_SOURCE_LABEL_REPORTS: ZEBFunctionOptions::loadLabelReportList(*combo, true); break;
        case LIST_SOURCE_ITEM_TYPES: LoadItemTypes(*combo, b.form.view.curRec()); break;
        default: b.def.loadValuesIntoComboBox(*combo, b.def.listSource == LIST_SOURCE_VALUES_WITH_DEFAULT);
    }
    return combo;
}

ZEBControl* BuildCheckBox(Build& b) {
    using Mode = ZEBAdvancedCheckBox::Mode;
    ZEBCheckBox* box = nullptr;
    // The order matters: the sub-item option outranks the special ids. A box with both gets the
    // sub-item mode and is not entered as showOnCalendar.
    if (b.has(CHECK_BOX_DEFAULT_SUB_ITEM)) {
        box = new ZEBAdvancedCheckBox(b.place(), Mode::defaultSubItem);
    } else if (b.is(showOnCalendarControlId)) {
        box = b.form.wantEventDetails().showOnCalendar = new ZEBAdvancedCheckBox(b.place(), Mode::eventLink);
    } else if (b.is(showRemindersControlId)) {
        box = new ZEBAdvancedCheckBox(b.place(), Mode::reminders);
    } else {
        box = new ZEBCheckBox(b.place(), CheckBoxOptionsOf(b.def));
    }
    box->setText(b.def.text);
    if (b.hasDefaultSource()) b.form.wantEventDetails();
    return box;
}

ButtonFunction ButtonFunctionOf(Build& b) {
    // Besides describing the button, this switches on searching for the whole form, and no later
    // button switches it off.
    if (b.has(BUTTON_SEARCH_ON_CHANGE)) b.form.wantEventDetails().searchOnChange = true;
    return {.options = b.def.functionOptions, .leavesFocus = b.has(BUTTON_LEAVES_FOCUS)};
}

ZEBControl* BuildPushButton(Build& b) {
    // Stored texts mark the shortcut letter with '~', Qt with '&', so "~Save" becomes "&Save". The
    // replacement works on a copy and leaves the definition alone.
    return new ZEBUserPushButton(ButtonFunctionOf(b), b.place(), ZEBString(b.def.text).replace('~', '&'));
}

/// `linkedType` names a picture resource; without one, the text names a file.
template <class Control, class... Args>
Control* MakeWithPicture(const Build& b, const Args&... args) {
    if (b.def.linkedType != 0) return new Control(args..., b.place(), b.def.linkedType.value());
    return new Control(args..., b.place(), LoadBitmapFile(b.def.text));
}

ZEBControl* BuildGraphicPushButton(Build& b) {
    auto* button = MakeWithPicture<ZEBUserGraphicPushButton>(b, ButtonFunctionOf(b));
    // For this control type controlOption holds a character code, not the source of a default
    // value. A code of 83 gives the text "&S", and 0 gives no text.
    const auto key = static_cast<char16_t>(b.def.controlOption.value());
    if (key != 0) button->setText(ZEBString('&') + QChar(key));
    return button;
}

ZEBControl* BuildBitmap(Build& b) {
    return MakeWithPicture<ZEBBitmapControl>(b);
}

ZEBControl* BuildSubItemComboBox(Build& b) {
    const int buttonId = b.takeCompanionId();
    return new ZEBSubItemComboBox(b.place(), buttonId);
}

ZEBControl* BuildItemComboBox(Build& b) {
    // The id is taken even when there is no button, so the option does not shift the numbers of
    // the controls that follow. The missing button is passed on as 0.
    const int buttonId = b.takeCompanionId();
    auto* combo = new ZEBItemComboBox(
        b.place(), b.def.linkedType.asRecNum(), b.has(ITEM_COMBO_NO_ADD_BUTTON) ? 0 : buttonId,
        {.freeText = b.has(ITEM_COMBO_FREE_TEXT), .notifiesChanges = b.is(calendarPersonControlId)});
    // One option adds the entry for any item and stops zero from meaning no selection, so the two
    // lines must be kept in step.
    combo->zeroIsNoSelection = !b.has(ITEM_COMBO_ANY_ENTRY);
    combo->loadItemList({.addAnyEntry = b.has(ITEM_COMBO_ANY_ENTRY), .inBackground = true});
    if (b.is(calendarPersonControlId)) b.form.wantEventDetails().calendarPerson = combo;
    return combo;
}

ZEBControl* BuildSelectList(Build& b) {
    return new ZEBItemSelectList(b.place(), SelectListSetup::from(b.def));
}

ZEBControl* BuildSearchControl(Build& b) {
    if (WantsSearchOnChange(b.def)) b.form.wantEventDetails().searchOnChange = true;
    return MakeSearchControl(b.def, b.place());
}

ZEBControl* BuildDisplayField(Build& b) {
    auto* field = new ZEBDisplayField(b.place(), b.def);
    // Here the heading follows the control, unlike with takeCompanionId: if the field has id 10,
    // the heading gets 11 and the counter stays there.
    if (!b.def.extraName.isEmpty()) field->addHeading(++b.form.id, b.def.extraName);
    return field;
}

ZEBControl* BuildPrintCheckBox(Build& b) {
    auto* box = new ZEBPrintCheckBox(b.place(), CheckBoxOptionsOf(b.def));
    box->setText(b.def.text);
    const ZEBFunctionOptions& function = b.def.functionOptions;
    // The members are filled by position, so this order must match their declaration.
    box->condition = {function.recType, function.additionalInfo, b.def.specialControlId, function.recNum};
    return box;
}

// Which fields a control can be bound to.

bool Integers(FieldType type) {
    // Choices and PlainValues build on this test, so a type added here is accepted by their
    // controls as well.
    return IsIntType(type) || type == FIELD_TYPE_UINT8 || type == FIELD_TYPE_UINT16;
}
bool Texts(FieldType type) {
    return type == FIELD_TYPE_STRING;
}
bool Choices(FieldType type) {
    return Integers(type) || Texts(type);
}
bool Arrays(FieldType type) {
    return type == FIELD_TYPE_ARRAY;
}
bool PlainValues(FieldType type) {
    return Choices(type) || type == FIELD_TYPE_DATE || type == FIELD_TYPE_TIME || type == FIELD_TYPE_MONEY ||
           type == FIELD_TYPE_NUMBER || type == FIELD_TYPE_DURATION;
}

// One row of the table below. The `edits` test also decides whether BuildControl looks at the
// bound field at all, so a row without it is never refused or locked on account of its field.
struct Builder {
    ControlType type;
    ZEBControl* (*build)(Build&);
    /// Null for a control that shows no field.
    bool (*edits)(FieldType) = nullptr;
    // False in the table for texts, boxes, display fields and bitmaps.
    bool takesFirstFocus = true;
};

// The search controls share one function and differ only in the fields they accept.
constexpr Builder builders[] = {
    {CONTROL_TYPE_TEXT, BuildText, nullptr, false},
    {CONTROL_TYPE_ENTRY_FIELD, BuildEntryField, PlainValues},
    {CONTROL_TYPE_MULTI_LINE_ENTRY_FIELD, BuildMultiLineField, Texts},
    {CONTROL_TYPE_CUSTOM_MLE, BuildCustomMle},
    {CONTROL_TYPE_LISTBOX, BuildListBox, Arrays},
    {CONTROL_TYPE_COMBOBOX, BuildComboBox, Choices},
    {CONTROL_TYPE_CHECKBOX, BuildCheckBox, Integers},
    {CONTROL_TYPE_RADIOBUTTON, BuildCaptioned<ZEBRadioButton>, Integers},
    {CONTROL_TYPE_RADIOBUTTONGROUP, BuildCaptioned<ZEBRadioButtonGroup>, Integers},
    {CONTROL_TYPE_PUSHBUTTON, BuildPushButton},
    {CONTROL_TYPE_GROUPBOX, BuildCaptioned<ZEBGroupBox>, nullptr, false},
    {CONTROL_TYPE_SUBITEMLIST, BuildSubItemList, Arrays},
    {CONTROL_TYPE_SUBITEM_COMBOBOX, BuildSubItemComboBox, Arrays},
    {CONTROL_TYPE_DEFINEABLE_COMBOBOX, BuildItemComboBox, Choices},
    {CONTROL_TYPE_ITEM_SELECTLIST, BuildSelectList, Arrays},
    {CONTROL_TYPE_DISPLAY_FIELD, BuildDisplayField, nullptr, false},
    {CONTROL_TYPE_GRAPHIC_PUSHBUTTON, BuildGraphicPushButton},
    {CONTROL_TYPE_BITMAP, BuildBitmap, nullptr, false},
    {CONTROL_TYPE_SEARCH_FIELD, BuildSearchControl, PlainValues},
    {CONTROL_TYPE_SEARCH_COMBOBOX, BuildSearchControl, Choices},
    {CONTROL_TYPE_SEARCH_DEFINEABLE_COMBOBOX, BuildSearchControl, Choices},
    {CONTROL_TYPE_SEARCH_CHECKBOX, BuildSearchControl, Integers},
    {CONTROL_TYPE_PRINT_CHECKBOX, BuildPrintCheckBox, Integers},
    {CONTROL_TYPE_SECTIONBOX, BuildCaptioned<ZEBSectionBox>, nullptr, false},
};

const Builder* FindBuilder(ZEBInt type) {
    // The first matching row wins, so a second row for the same type would have no effect.
    const auto* found =
        std::ranges::find_if(builders, [type](const Builder& row) { return type == row.type; });
    return found == std::end(builders) ? nullptr : found;
}

}  // namespace

// Gives null for an unknown control type or an unsuitable field, and then no id has been used up.
// Otherwise form.id is left at the last id taken, not at the next free one.
ZEBControl* BuildControl(FormBuild& form, AControlDefSubItem& def, FormRect rect) {
    const Builder* builder = FindBuilder(def.controlType);
    if (!builder) return nullptr;

    // The type noted in the control is only the starting point, with text standing in when none is
    // noted. It holds when no record definition is shown or the control is bound to no field.
    auto fieldType = def.boundType == 0 ? FIELD_TYPE_STRING : static_cast<FieldType>(def.boundType.value());
    const ZEBRecDef* shown = form.view.recDef();
    if (builder->edits && shown && def.fieldNum != 0) {
        // The definition knows better than the control's copy. A pseudo-field is a text that cannot be
        // changed.
        fieldType = def.fieldNum < 0 ? FIELD_TYPE_STRING : shown->prototype().fieldType(def.fieldNum);
        // A check box bound to a text field, for example, is not built.
        if (!builder->edits(fieldType)) return nullptr;
    }
    // Integer types that IsIntType does not cover reach the builders as FIELD_TYPE_INT. A UINT8
    // field therefore passes the test above under its own type, but its entry field is made for an
    // INT.
    Build build{form, def, rect, Integers(fieldType) && !IsIntType(fieldType) ? FIELD_TYPE_INT : fieldType};
    ZEBControl* control = builder->build(build);
    // Done here and not in the builders, so that it holds for each control that edits a field.
    if (control && builder->edits && def.fieldNum < 0) control->lockInput(true);
    return control;
}

CheckBoxOptions CheckBoxOptionsOf(const AControlDefSubItem& def) {
    // For check boxes linkedType is the bit mask, whereas picture controls read a resource from it
    // and item combo boxes a record number.
    return {.mask = def.linkedType, .inverted = (def.listSource & CHECK_BOX_INVERTED) != 0};
}

bool TakesFirstFocus(ZEBInt controlType) {
    // An unknown type takes no focus, in keeping with BuildControl, which makes no control for it.
    const Builder* builder = FindBuilder(controlType);
    return builder && builder->takesFirstFocus;
}
