/*
 * Goes through a form's control definitions and gives a new record its starting values, writing
 * each into the record's field as well as into the control that shows it. The control's type
 * chooses the helper, and its `controlOption` chooses the source. Values taken from a parent are
 * read from the controls of the forms before this one, not from their records; only the
 * show-on-calendar box looks at the parent's record instead.
 */
#include "zebitems/ui/calendar/new_rec_defaults.h"

#include "zebitems/model/calendar/calendar_types.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebprog/ui/buttons.h"
#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/entry_field.h"

namespace {

bool TakesFromParent(const AControlDefSubItem& def) {
    return def.controlOption == DEFAULT_FROM_PARENT || def.controlOption == DEFAULT_FROM_PARENT_OR_NOW;
}

/// The first control of the same kind as `def` in the two forms before `view`, or null.
template <class Control>
Control* FindSource(const AGeneralItemView& view, const AControlDefSubItem& def,
                    ZEBInt AControlDefSubItem::*kind) {
    // A parent that gives no form still uses up one of the two levels. If the direct parent is
    // such a view, its own parent is searched and then the search ends.
    constexpr int levels = 2;
    ZEBRecView* parent = view.parentView();
    for (int level = 0; parent && level < levels; ++level, parent = parent->parentView()) {
        const AGeneralItemView* form = AGeneralItemView::of(parent);
        if (!form) continue;
        // Entry fields are compared by `boundType` and combo boxes by `linkedType`, so a match
        // shows the same kind of value, though its field number may differ.
        const auto* source = form->viewItem().controls.findIf([&](const AControlDefSubItem& other) {
            return other.controlType == def.controlType && other.*kind == def.*kind;
        });
        // The first matching definition ends the search. If its control is absent or of another
        // class the result is null, and the form farther out is not tried.
        if (source) return dynamic_cast<Control*>(form->findControl(*source));
    }
    return nullptr;
}

template <class Value>
void FillDateOrTime(const AGeneralItemView& view, const AControlDefSubItem& def, ZEBControl& control,
                    Value& field, Value now) {
    // The control is not touched here either, so the caller must show a value that was already set
    // by other means.
    if (field.isSet()) return;
    auto* source =
        TakesFromParent(def) ? FindSource<ZEBEntryField>(view, def, &AControlDefSubItem::boundType) : nullptr;
    // A source that is found wins even when it holds no value: DEFAULT_FROM_PARENT_OR_NOW falls
    // back to `now` only when there is no such control. DEFAULT_FROM_PARENT without a source
    // leaves the field unset.
    if (source) {
        field = source->value<Value>();
    } else if (def.controlOption == DEFAULT_NOW || def.controlOption == DEFAULT_FROM_PARENT_OR_NOW) {
        field = now;
    }
    control.setGeneralValue(field);
}

void FillEntryField(const AGeneralItemView& view, const AControlDefSubItem& def, ZEBControl& control,
                    ZEBRec& rec) {
    // The type of the record's field decides between date and time, not the definition. A field of
    // another type gets no default.
    if (auto* date = rec.findField<ZEBDate>(def.fieldNum)) {
        FillDateOrTime(view, def, control, *date, ZEBDate::today());
    } else if (auto* time = rec.findField<ZEBTime>(def.fieldNum)) {
        FillDateOrTime(view, def, control, *time, ZEBTime::now());
    }
}

void FillComboBox(const AGeneralItemView& view, const AControlDefSubItem& def, ZEBControl& control,
                  ZEBRec& rec) {
    auto* field = rec.findField<ZEBInt>(def.fieldNum);
    // Zero counts as "nothing chosen yet"; any other number is kept.
    if (!field || *field != 0 || !TakesFromParent(def)) return;
    if (auto* source = FindSource<ZEBComboBox>(view, def, &AControlDefSubItem::linkedType)) {
        // The value goes straight into the record's field, and the control is then set from that
        // field, so the two agree.
        source->getValue(*field);
        control.setGeneralValue(rec.fieldRef(def.fieldNum));
    }
}

void FillCheckBox(const AGeneralItemView& view, const AControlDefSubItem& def, ZEBCheckBox& box,
                  ZEBRec& rec) {
    bool on = true;
    // Only the direct parent counts here, unlike the two levels of `FindSource`. Without a parent,
    // both the box and the field stay as they are.
    if (def.specialControlId == showOnCalendarControlId && def.controlOption == DEFAULT_FROM_PARENT) {
        const ZEBRecView* parent = view.parentView();
        if (!parent) return;
        // A parent form that shows no record shows no day either.
        on = parent->curRec() && IsOfCalendarType(*parent->curRec(), CalendarType::day);
    } else if (def.controlOption != DEFAULT_CHECKED) {
        return;
    }
    box.setValue(on);
    // A box may stand for no integer field of the record; then only the box itself is set.
    if (auto* field = rec.findField<ZEBInt>(def.fieldNum)) *field = on;
}

}  // namespace

void FillNewRecDefaults(const AGeneralItemView& view, ZEBRec& rec) {
    for (const AControlDefSubItem& def : view.viewItem().controls) {
        // An option of 0 means no default, so the control is not even looked up.
        ZEBControl* control = def.controlOption != 0 ? view.findControl(def) : nullptr;
        if (!control) continue;
        if (def.controlType == CONTROL_TYPE_ENTRY_FIELD) {
            FillEntryField(view, def, *control, rec);
        } else if (def.controlType == CONTROL_TYPE_DEFINEABLE_COMBOBOX) {
            FillComboBox(view, def, *control, rec);
        } else if (def.controlType == CONTROL_TYPE_CHECKBOX) {
            if (auto* box = dynamic_cast<ZEBCheckBox*>(control)) FillCheckBox(view, def, *box, rec);
        }
    }
}
