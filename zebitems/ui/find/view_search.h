#pragma once

#include <memory>

#include "zebitems/model/search/item_search.h"

class QWidget;
class ZEBRecView;

/// The search that a form's advanced search, or else its search controls, describe, with its index chosen.
/// With `itemType` 0 the form's type list tells the type.
std::unique_ptr<ZEBItemSearch> GetSearchFromView(ZEBRecView& view, RecType itemType = 0);

/// Has the form's result list (contentsListControlId) follow its search controls, if the list is visible.
void RefreshResultList(ZEBRecView& view);

/// Gives a button's caption a final "+" while its form has an advanced search, and takes it away otherwise.
void MarkAdvancedSearch(QWidget* button, bool isSet);
