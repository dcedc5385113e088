#pragma once

#include "zebdesign/editor/control_kinds.h"
#include "zebdesign/editor/design.h"
#include "zebdesign/editor/settings_pane.h"

/// The control whose settings are shown. All three outlive the pane's rows.
struct Editing {
    SettingsPane& pane;
    Design& design;
    AControlDefSubItem& control;
};

/// The rows of the view or report itself.
void AddViewSettings(SettingsPane& pane, Design& design);
/// The control's caption, the settings of its kind, and its place.
void AddControlSettings(const Editing& editing);

// What the tables of kinds are made of.

using NumberMember = ZEBInt AControlDefSubItem::*;
using Affects = SettingsPane::Affects;

Setting Text(const ZEBString& label, ZEBString AControlDefSubItem::*member);
Setting Choice(const ZEBString& label, NumberMember member, ChoiceLoader load,
               Affects affects = Affects::itself);
/// A bit of the control's list source.
Setting Option(const ZEBString& text, int bit, Affects affects = Affects::itself);
/// Shown only while `test` holds.
Setting When(std::function<bool(const AControlDefSubItem&)> test, Setting setting);

/// The record types, after `noneText` for 0.
ChoiceLoader Types(const ZEBString& noneText);
/// The same without the types that the program defines, which have fixed forms.
ChoiceLoader UserTypes(const ZEBString& noneText);
/// Which bit of its field a check box stands for.
void BitSetting(const Editing& editing);
void FontSetting(const Editing& editing);
/// Its special control id.
void RoleSetting(const Editing& editing);

/// The types of the fields that hold one value, in everyday words.
NamedValues PlainFieldTypes();
/// The field that a form's control holds: an existing one or a new one, and its description.
void BoundFieldSetting(const Editing& editing);
/// The field that a report's control prints.
void PrintedFieldSetting(const Editing& editing);
/// A list of types, and a button that designs a new one.
void AddTypeChoice(SettingsPane& pane, const ZEBString& label, RecType type, std::function<void(int)> set);

/// What a button runs.
void FunctionSetting(const Editing& editing);
/// What a search control compares.
void SearchConditionSetting(const Editing& editing);
/// What a print check box leaves out.
void PrintConditionSetting(const Editing& editing);
