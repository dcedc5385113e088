#include "zebitems/ui/find/search_controls.h"

#include "zebitems/ui/find/view_search.h"
#include "zebitems/ui/form/control_builders.h"
#include "zebitems/ui/form/general_item_view.h"

void ZEBSearchControl::setSearchInfo(const SearchInfo& info) {
    info_ = info;
    if (info_.op == SearchOp{}) info_.op = usualOp_;
}

void ZEBSearchControl::performSearch() {
    ZEBRecView* view = control_->view();
    if (!view) return;
    if (view->advancedSearch) {
        view->advancedSearch.reset();
        if (auto* button = FindSpecialControl<ZEBControl>(view, advancedSearchControlId)) {
            MarkAdvancedSearch(button->controlWindow(), false);
        }
    }
    RefreshResultList(*view);
}

SearchTerm ZEBSearchControl::termForHandle(Handle handle) const {
    if (handle == 0) return {SearchTerm::Kind::unset, info_};
    return {SearchTerm::Kind::chosen, info_, ZEBString::number(handle)};
}

ZEBSearchField::ZEBSearchField(const Place& where, FieldType type, SearchTrigger trigger,
                               const ZEBString& heading)
    : ZEBEntryFieldWithHeading(where,
                               {.type = type,
                                .maxLength = maxEntryLength,
                                .notifiesChanges = trigger == SearchTrigger::throughForm},
                               heading),
      ZEBSearchControl(this, SearchOp::StartsWith) {
    if (trigger == SearchTrigger::atOnce) onEdit([this] { performSearch(); });
}

SearchTerm ZEBSearchField::searchTerm() const {
    return {SearchTerm::Kind::typed, searchInfo(), text()};
}

ZEBSearchComboBox::ZEBSearchComboBox(const Place& where, SearchTrigger trigger)
    : ZEBComboBox(where), ZEBSearchControl(this, SearchOp::Equal) {
    if (trigger == SearchTrigger::atOnce) onSelect([this] { performSearch(); });
}

ZEBSearchItemComboBox::ZEBSearchItemComboBox(const Place& where, RecType itemType, SearchTrigger trigger)
    : ZEBItemComboBox(where, itemType), ZEBSearchControl(this, SearchOp::Equal) {
    loadItemList({.addAnyEntry = trigger != SearchTrigger::withoutAnyEntry, .selectFirst = true});
    if (trigger == SearchTrigger::atOnce) onSelect([this] { performSearch(); });
}

ZEBSearchCheckBox::ZEBSearchCheckBox(const Place& where, CheckBoxOptions options, SearchTrigger trigger)
    : ZEBCheckBox(where, options), ZEBSearchControl(this, SearchOp::Equal), trigger_(trigger) {
    if (trigger == SearchTrigger::atOnce || trigger == SearchTrigger::whileChecked) {
        onSelect([this] { performSearch(); });
    }
}

SearchTerm ZEBSearchCheckBox::searchTerm() const {
    if (trigger_ == SearchTrigger::whileChecked && !isChecked())
        return {SearchTerm::Kind::unset, searchInfo()};
    return {SearchTerm::Kind::flag, searchInfo(), ZEBString::number(value())};
}
