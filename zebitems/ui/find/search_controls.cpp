/*
 * Lets single controls each contribute a condition to the search of their form. A control reports
 * its condition as a SearchTerm, and with the atOnce trigger it runs performSearch from its own
 * edit or selection event. performSearch drops an advanced search and refreshes the result list.
 * The search field also judges its text, and tells the user of a misfit when editing ends outside
 * a find window.
 */
#include "zebitems/ui/find/search_controls.h"

#include <QKeyEvent>

#include <utility>

#include "zebitems/model/search/condition_value.h"
#include "zebitems/ui/find/find_window.h"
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
        // The button's mark stands for the advanced search just dropped, so it is cleared too
        // where the form has such a button.
        if (auto* button = FindSpecialControl<ZEBControl>(view, advancedSearchControlId)) {
            MarkAdvancedSearch(button->controlWindow(), false);
        }
    }
    RefreshResultList(*view);
}

SearchTerm ZEBSearchControl::termForHandle(Handle handle) const {
    // Handle 0 means no choice and sets no condition. Handle 57 becomes a chosen term with the
    // text "57".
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
    // With throughForm the field only announces its changes, as set above, and leaves searching to
    // the form.
    if (trigger == SearchTrigger::atOnce) onEdit([this] { performSearch(); });
}

SearchTerm ZEBSearchField::searchTerm() const {
    return {SearchTerm::Kind::typed, searchInfo(), text()};
}

std::optional<ZEBString> ZEBSearchField::inputFault() const {
    // The field's own type is judged first, and only a text that passes goes on to the field being
    // searched.
    if (auto fault = ZEBEntryFieldWithHeading::inputFault()) return fault;
    // A field of the searched type itself is known only once the search is put together.
    const SearchInfo& info = searchInfo();
    if (info.itemType == anyType) return std::nullopt;
    // The form's search takes the text as it is: it looks no entry of a value list up.
    auto fault = ConditionValueFault(info.itemType, info.fieldNum, text(), FieldText::stored);
    // Of two fields, either will do.
    const bool suitsSecond =
        info.secondItemType != anyType &&
        !ConditionValueFault(info.secondItemType, info.secondFieldNum, text(), FieldText::stored);
    // A text that suits just the second field passes. When neither suits, the user hears the fault
    // of the first.
    return suitsSecond ? std::nullopt : fault;
}

void ZEBSearchField::finishEditing() {
    ZEBEntryFieldWithHeading::finishEditing();
    // The same text is not judged twice in a row. An untouched empty field equals the initial
    // judged_ and is passed over.
    if (text() == judged_) return;
    // Stored before checkInput runs, so that ending the edit again with this text does not repeat
    // the message.
    judged_ = text();
    const ZEBRecView* form = view();
    if (!form || dynamic_cast<const ZEBFindWindow*>(form->browseWindow())) return;
    told_ = !checkInput();
}

void ZEBSearchField::keyPressEvent(QKeyEvent* event) {
    told_ = false;
    ZEBEntryFieldWithHeading::keyPressEvent(event);
    // finishEditing may have set told_ while the base class handled the key. Accepting the event
    // then keeps Qt from passing it on to the parent widget, and the exchange clears the flag for
    // the next key.
    if (std::exchange(told_, false)) event->accept();
}

ZEBSearchComboBox::ZEBSearchComboBox(const Place& where, SearchTrigger trigger)
    : ZEBComboBox(where), ZEBSearchControl(this, SearchOp::Equal) {
    if (trigger == SearchTrigger::atOnce) onSelect([this] { performSearch(); });
}

ZEBSearchItemComboBox::ZEBSearchItemComboBox(const Place& where, RecType itemType, SearchTrigger trigger)
    : ZEBItemComboBox(where, itemType), ZEBSearchControl(this, SearchOp::Equal) {
    loadItemList({.addAnyEntry = trigger != SearchTrigger::withoutAnyEntry, .selectFirst = true});
    // Connected after the list is loaded, so selecting the first entry during loading starts no
    // search.
    if (trigger == SearchTrigger::atOnce) onSelect([this] { performSearch(); });
}

ZEBSearchCheckBox::ZEBSearchCheckBox(const Place& where, CheckBoxOptions options, SearchTrigger trigger)
    : ZEBCheckBox(where, options), ZEBSearchControl(this, SearchOp::Equal), trigger_(trigger) {
    if (trigger == SearchTrigger::atOnce || trigger == SearchTrigger::whileChecked) {
        onSelect([this] { performSearch(); });
    }
}

SearchTerm ZEBSearchCheckBox::searchTerm() const {
    // Only whileChecked lets an unchecked box drop out of the search. With any other trigger its
    // value still goes in as a flag.
    if (trigger_ == SearchTrigger::whileChecked && !isChecked())
        return {SearchTerm::Kind::unset, searchInfo()};
    return {SearchTerm::Kind::flag, searchInfo(), ZEBString::number(value())};
}
