#include "zebitems/ui/find/view_search.h"

#include <algorithm>

#include "zebitems/model/search/search_item.h"
#include "zebitems/ui/find/search_controls.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebitems/ui/form/special_values.h"
#include "zebitems/ui/select/select_list.h"
#include "zebprog/core/check.h"

namespace {

/// Controls with these roles give no condition, even when they are search controls.
constexpr SpecialControlId otherRoles[] = {typeListControlId, recNumControlId, outputDeviceControlId,
                                           anyTextControlId, reportListControlId};

/// Built anew from its record, since the values that names stand for may have changed.
std::unique_ptr<ZEBItemSearch> RebuildAdvancedSearch(const ZEBItemSearch& advanced) {
    auto* item = dynamic_cast<ZEBSearchItem*>(advanced.advancedSearchItem.get());
    const bool hasItem = Check(item, "((ZEBItemSearch*)View->advancedSearch)->advancedSearchItem != NULL");
    auto search = hasItem ? GetSearchFromSearchItem(*item) : advanced.clone();
    search->advancedSearchItem.reset();
    return search;
}

std::vector<SearchTerm> TermsOf(const AGeneralItemView& form) {
    std::vector<SearchTerm> terms;
    for (const AControlDefSubItem& definition : form.viewItem().controls) {
        if (std::ranges::count(otherRoles, definition.specialControlId.value()) != 0) continue;
        if (const auto* control = dynamic_cast<const ZEBSearchControl*>(form.findControl(definition))) {
            terms.push_back(control->searchTerm());
        }
    }
    return terms;
}

}  // namespace

std::unique_ptr<ZEBItemSearch> GetSearchFromView(ZEBRecView& view, RecType itemType) {
    if (const auto* advanced = dynamic_cast<const ZEBItemSearch*>(view.advancedSearch.get())) {
        return RebuildAdvancedSearch(*advanced);
    }
    FormCriteria criteria{.itemType = itemType ? itemType : SpecialControlChoice(&view, typeListControlId),
                          .recNum = SpecialControlText(&view, recNumControlId),
                          .anyText = SpecialControlText(&view, anyTextControlId)};
    if (const auto* form = AGeneralItemView::of(&view)) {
        criteria.terms = TermsOf(*form);
        criteria.blankFindsAllTypes = form->viewItem().name != u"To Do Table of Contents";
    }
    return MakeFormSearch(criteria);
}

void RefreshResultList(ZEBRecView& view) {
    auto* list = FindSpecialControl<ZEBItemSelectList>(&view, contentsListControlId);
    if (list && list->isVisible()) list->reloadForViewSearch();
}

void MarkAdvancedSearch(QWidget* button, bool isSet) {
    ZEBString text = button->property("text").toString();
    if (text.endsWith(u'+') == isSet) return;
    button->setProperty("text", isSet ? text + u'+' : text.chopped(1));
}
