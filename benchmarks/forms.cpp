// Opening a form whose combo box lists every person.

#include <QCoreApplication>
#include <QKeyEvent>

#include "benchmarks/harness/bench.h"
#include "benchmarks/harness/people_data.h"
#include "host/resources/resources.h"
#include "zebitems/model/view/view_item.h"
#include "zebitems/ui/browse/item_browse_window.h"
#include "zebitems/ui/controls/item_combo_box.h"

namespace {

// With `input` the clock stops once a typed key shows in the entry field, with `filled` only when
// the combo box has finished loading too.
enum class Until { input, filled };

/// A stored record whose form has an entry field and a list of all people, with the last of them chosen.
RecPtr<ZEBItem> AddVisit(const People& people) {
    const auto view = NewItem<AItemViewItem>(itemViewType);
    view->name = "Visit";
    view->setSubItem(
        newItem,
        {.controlType = CONTROL_TYPE_ENTRY_FIELD, .rect = {10, 70, 300, 26}, .boundType = FIELD_TYPE_STRING});
    view->setSubItem(newItem, {.controlType = CONTROL_TYPE_DEFINEABLE_COMBOBOX,
                               .rect = {10, 10, 300, 26},
                               .linkedType = people.types().individual->type(),
                               .boundType = FIELD_TYPE_RECNUM});
    Require(view->save() == RC_OK, "the view must be stored");
    auto visit = NewItem(view->defNum.asRecNum());
    // The combo box is control 2 because it was added second. OpenForm counts on the same order,
    // so the two setSubItem calls cannot be swapped alone.
    visit->setField(view->controls.at(2)->fieldNum, ZEBInt(people.number(people.count() - 1)));
    Require(visit->save() == RC_OK, "the record must be stored");
    return visit;
}

// The view and the visit are stored in a private copy, as the shared folder must stay the same for
// other cases.
double OpenForm(int count, Until until) {
    RegisterHostResources();
    const People people(count, People::Use::change);
    const auto visit = AddVisit(people);
    // Declared after `people` and `visit`, the window is destroyed before the record it shows and
    // before the database closes.
    std::unique_ptr<ZEBItemBrowseWindow> window;
    const auto open = [&](int) {
        window = std::make_unique<ZEBItemBrowseWindow>(
            BrowseSetup{.id = VIEW_ITEM_WINDOW_ID, .rec = Hold(visit.get()), .options = VIEW_ITEM_OPTIONS});
        window->displayRec();
        window->show();
        auto& field = dynamic_cast<QLineEdit&>(*window->curView()->control(1));
        const auto& combo = dynamic_cast<ZEBItemComboBox&>(*window->curView()->control(2));
        // The key waits in the event queue, so its letter appears only when the form gets round to
        // handling events. Qt takes ownership of a posted event, hence the plain `new`.
        QCoreApplication::postEvent(&field, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}, "a"));
        while (field.text().isEmpty() || (until == Until::filled && combo.isLoading())) {
            // Sleeps until an event arrives instead of spinning.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        Require(combo.selectedHandle() == people.number(count - 1), "the stored value must be shown");
        // With `input` the list may still be loading, so its length is checked only for `filled`.
        // The chosen person must show in both.
        Require(until == Until::input || combo.count() == count, "every person must be listed once");
    };
    // The old window is dropped in the untimed step before each round, so that only opening
    // counts.
    return Measure(open, {.rounds = until == Until::input ? 41 : 9}, [&] { window.reset(); });
}

// Compares 100'000 people with 1'000. The combo case below takes 10'000 as its small size.
const BenchCase formGrowth("form-growth", [] {
    return Figures{OpenForm(fullSize, Until::input), OpenForm(fullSize / 100, Until::input)};
});
const BenchCase comboGrowth("combo-growth", [] {
    return Figures{OpenForm(fullSize, Until::filled), OpenForm(fullSize / 10, Until::filled)};
});

}  // namespace
