/*
 * Provides the form of a stored search, with its two condition lists, and the form of a single
 * condition. In the condition form the type, field and comparison boxes depend on each other: a
 * new type refills the other two, and a new field refills the comparisons. The value field reads
 * all three boxes when it judges its text, so it follows the current choice and not the stored
 * condition. Showing a record fills the boxes in the same order before its values are displayed.
 */
#include "zebitems/ui/find/search_item_forms.h"

#include "zebitems/model/search/condition_value.h"
#include "zebitems/model/search/search_item.h"
#include "zebitems/ui/system_forms/fixed_form.h"
#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/entry_field.h"
#include "zebprog/ui/view_window.h"
#include "zebprog/ui/window_id.h"

namespace {

using Condition = ZEBSearchConditionSubItem;

// clang-format off
constexpr FormRow searchItemForm[] = {
    {.control = CONTROL_TYPE_SUBITEMLIST, .id = AND_LIST_ID, .field = ZEBSearchItem::andConditionsField,
     .button = ADD_AND_BUTTON_ID},
    {.control = CONTROL_TYPE_SUBITEMLIST, .id = OR_LIST_ID, .field = ZEBSearchItem::orConditionsField,
     .button = ADD_OR_BUTTON_ID},
};
// clang-format on

/// Takes only a value that suits the chosen field, since no record could meet the condition otherwise.
class ConditionValueField : public ZEBEntryField {
public:
    explicit ConditionValueField(const Place& where) : ZEBEntryField(where) {}

    // Until this is called the field finds no fault and describes itself as a plain entry field
    // does.
    void judgeBy(ZEBComboBox* types, ZEBComboBox* fields, ZEBComboBox* commands) {
        types_ = types;
        fields_ = fields;
        commands_ = commands;
    }

    // A stored value that does not suit is told of too, though the user has not changed it.
    std::optional<ZEBString> inputFault() const override {
        // The QPointers become null when a box is destroyed, and without all three boxes there is
        // nothing to judge by.
        if (!types_ || !fields_ || !commands_) return std::nullopt;
        // The handles in the boxes are the numbers themselves: record type, field number and
        // SearchOp. The operator also decides the form in which the text is judged.
        const auto op = static_cast<SearchOp>(commands_->selectedHandle());
        return ConditionValueFault(types_->selectedHandle(), static_cast<FieldNum>(fields_->selectedHandle()),
                                   text(), StoredConditionForm(op));
    }

    ZEBString inputSubject(const ZEBString& called) const override {
        if (!fields_) return ZEBEntryField::inputSubject(called);
        ZEBString field = fields_->currentText();
        // Removes the angle brackets around a special entry. For "<Number>", 8 characters long,
        // mid(1, 6) leaves "Number", and the message speaks of The value for "Number".
        if (field.startsWith(u'<') && field.endsWith(u'>')) field = field.mid(1, field.size() - 2);
        return "The value for \"" + field + '"';
    }

private:
    QPointer<ZEBComboBox> types_;
    QPointer<ZEBComboBox> fields_;
    QPointer<ZEBComboBox> commands_;
};

ZEBControl* MakeConditionValueField(const Place& where) {
    return new ConditionValueField(where);
}

// The value row needs its own `make`, because initControls looks the control up as a
// ConditionValueField and calls judgeBy on it.
constexpr FormRow conditionForm[] = {
    {.control = CONTROL_TYPE_COMBOBOX, .id = CONDITION_TYPE_ID, .field = Condition::itemTypeField},
    {.control = CONTROL_TYPE_COMBOBOX, .id = CONDITION_FIELD_ID, .field = Condition::fieldNumField},
    {.control = CONTROL_TYPE_COMBOBOX, .id = CONDITION_COMMAND_ID, .field = Condition::commandField},
    {.id = CONDITION_VALUE_ID, .field = Condition::valueField, .make = MakeConditionValueField},
};

/// The type decides which fields are offered, and the field which comparisons.
class ASearchConditionBrowseView : public AFixedFormView {
public:
    ASearchConditionBrowseView(ZEBModule* module, int resourceId, ZEBRecDef* def)
        : AFixedFormView(module, resourceId, def, conditionForm) {}

    void initControls(ZEBViewWindow& window) override {
        // The base class goes first, since the controls must exist before FindChild can look them
        // up.
        AFixedFormView::initControls(window);
        types_ = FindChild<ZEBComboBox>(&window, CONDITION_TYPE_ID);
        fields_ = FindChild<ZEBComboBox>(&window, CONDITION_FIELD_ID);
        commands_ = FindChild<ZEBComboBox>(&window, CONDITION_COMMAND_ID);
        FindChild<ConditionValueField>(&window, CONDITION_VALUE_ID)->judgeBy(types_, fields_, commands_);
        // Types are loaded once here. Fields and comparisons are loaded again whenever a type or a
        // record calls for it.
        ZEBFunctionOptions::loadTypeList(*types_, true);

        types_->onSelect([this] {
            offerFields(types_->selectedHandle());
            // No field of the new type has been chosen yet, so the comparisons are those for
            // anyType and field 0. The selected comparison is read before the list is refilled,
            // and is then set again.
            offerCommands(anyType, 0, commands_->selectedHandle());
        });
        // A new field may allow other comparisons, so the choice goes back to Equal instead of
        // keeping the old one.
        fields_->onSelect([this] {
            offerCommands(types_->selectedHandle(), static_cast<FieldNum>(fields_->selectedHandle()),
                          static_cast<Handle>(SearchOp::Equal));
        });
    }

    // Fills the lists before the base class shows the record, because a box can select only an
    // entry that it already holds.
    void showItem(ZEBRec& rec) override {
        // The cast to a reference throws std::bad_cast for any other kind of record.
        const auto& condition = dynamic_cast<const Condition&>(rec);
        // A stored condition may name a type that is gone, and has no fields to offer.
        const RecType type = types_->locateHandle(condition.itemType.asRecNum()) >= 0
                                 ? condition.itemType.asRecNum()
                                 : anyType;
        // Must come before the lookup of the field below, which searches the list filled here.
        offerFields(type);
        const bool hasField = fields_->locateHandle(condition.fieldNum.asRecNum()) >= 0;
        // A field that the type does not offer counts as field 0 for the list of comparisons, but
        // the stored comparison is still the one to select.
        offerCommands(type, hasField ? condition.fieldNum.value() : 0, condition.command.asRecNum());
        AFixedFormView::showItem(rec);
    }

private:
    void offerFields(RecType type) {
        ZEBFunctionOptions::loadFieldNameList(*fields_, type, {.withAny = true, .withRecNum = true});
    }

    void offerCommands(RecType type, FieldNum field, Handle selected) {
        ZEBFunctionOptions::loadSearchCommandList(*commands_, type, field);
        // Selects only after loading, as the load replaces the entries.
        commands_->setValue(selected);
    }

    ZEBComboBox* types_ = nullptr;
    ZEBComboBox* fields_ = nullptr;
    ZEBComboBox* commands_ = nullptr;
};

}  // namespace

std::unique_ptr<ZEBRecView> MakeSearchItemForm(ZEBModule* module, int resourceId, ZEBRecDef* def) {
    // The table alone describes this form, so the general fixed form is enough.
    return std::make_unique<AFixedFormView>(module, resourceId, def, searchItemForm);
}

std::unique_ptr<ZEBRecView> MakeSearchConditionForm(ZEBModule* module, int resourceId, ZEBRecDef* def) {
    // Needs a class of its own because its lists change with the user's choices. The caller owns
    // the form.
    return std::make_unique<ASearchConditionBrowseView>(module, resourceId, def);
}
