// A list of people that loads in the background and narrows as one types.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

#include "benchmarks/harness/bench.h"
#include "benchmarks/harness/people_data.h"
#include "host/resources/resources.h"
#include "zebitems/model/function/function_ids.h"
#include "zebitems/ui/browse/item_browse_window.h"
#include "zebitems/ui/find/search_controls.h"
#include "zebitems/ui/form/general_item_view.h"
#include "zebitems/ui/select/select_list.h"

namespace {

/// An open window with a name field above a list of names and phones.
class ContactsWindow {
public:
    // setupFor is static because it runs before window_ exists. The events are processed here so
    // that the window's first showing is over before anything is timed.
    explicit ContactsWindow(const People& people) : window_(setupFor(people.types())) {
        window_.displayRec();
        window_.show();
        QApplication::processEvents();
    }

    // Depends on setupFor adding the name field as the first control. The cast is to a reference,
    // so another kind of control would throw std::bad_cast instead of giving a null pointer.
    ZEBSearchField& field() { return dynamic_cast<ZEBSearchField&>(*window_.curView()->control(1)); }
    ZEBItemSelectList& list() { return *FindFirstSelectList(window_.curView()); }

    /// Lists everybody.
    void startFullLoad() {
        field().clear();
        list().reloadForViewSearch(true);
    }
    // WaitForMoreEvents sleeps until an event arrives, so waiting does not spin. The rows are
    // repainted at once after the load, not queued for later, which puts the painting inside the
    // caller's time.
    void awaitLoad() {
        while (list().isLoading()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        draw();
    }
    // Ends at the first row or at the end of the load, whichever comes first, so a search that
    // matches nobody does not wait forever. Rows left over from an earlier load would end it at
    // once; the old ones must be gone before this is called.
    void awaitFirstRows() {
        while (list().objects().empty() && list().isLoading()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        draw();
    }

private:
    /// Lays the rows out and paints them, which the user waits for too.
    void draw() { list().viewport()->repaint(); }

    static BrowseSetup setupFor(const PeopleTypes& types) {
        RegisterHostResources();
        auto view = NewItem<AItemViewItem>(itemViewType);
        view->width = 580;
        view->height = 300;
        // listSource means something different for each control: here it says when typing starts a
        // search, in the list below it says how the rows are loaded.
        AControlDefSubItem* name = view->setSubItem(newItem, {.controlType = CONTROL_TYPE_SEARCH_FIELD,
                                                              .rect = {8, 270, 200, 24},
                                                              .listSource = SearchTrigger::atOnce});
        // These two options tie the field to the last names of individuals, the same field that
        // fills the first column of the list.
        name->functionOptions.recType = types.individual->type();
        name->functionOptions.additionalInfo = types.lastNameField;
        AControlDefSubItem* list = view->setSubItem(newItem, {.controlType = CONTROL_TYPE_ITEM_SELECTLIST,
                                                              .rect = {8, 8, 564, 254},
                                                              .listSource = LIST_BACKGROUND_LOAD,
                                                              .specialControlId = contentsListControlId});
        list->columns.addNew()->fieldNum = types.lastNameField;
        for (const FunctionId id :
             {makeDataStringForIndividualFunction, makeDataStringDefaultPhoneFunction}) {
            list->columns.addNew()->dataStringId = id;
        }
        // The window gets a new individual as its record, not a stored one. The view is moved into
        // the AGeneralItemView here, so its pointer must not be used in this function afterwards.
        return {.id = SHOW_WINDOW_ID,
                .rec = types.individual->getItem(newItem),
                .options = SHOW_WINDOW_OPTIONS,
                .view = std::make_unique<AGeneralItemView>(nullptr, std::move(view), types.individual)};
    }

    ZEBItemBrowseWindow window_;
};

double FullLoadTime(int count) {
    const People people(count);
    ContactsWindow window(people);
    const auto load = [&](int) {
        window.startFullLoad();
        window.awaitLoad();
    };
    // The last callback runs before each round and is kept out of the load itself, so each load
    // starts from an empty list. It does not run after the final round, or the check below would
    // find no rows.
    const double time = Measure(load, {.rounds = 5}, [&] { window.list().removeAllObjects(); });
    Require(std::ssize(window.list().objects()) == count, "the list must hold everybody");
    return time;
}

Figures ListGrowth() {
    // The second figure is for a tenth of the people, not for another program. A load whose cost
    // grows evenly with the size comes out at about 10 to 1.
    return {.ours = FullLoadTime(fullSize), .baseline = FullLoadTime(fullSize / 10)};
}

/// Each key is pressed over the full list, whose rows must go first.
double FirstRowsTime(int count) {
    const People people(count);
    ContactsWindow window(people);
    const auto press = [&](int round) {
        // Rounds count from 0, so the letters are the initials of the first eleven made-up people.
        const ZEBString letter = MakePerson(round).last.left(1);
        QTest::keyClicks(&window.field(), letter);
        // If the key had not yet cleared the old rows, this would return at once with the full
        // list, and the check on the front row is there to notice that.
        window.awaitFirstRows();
        const auto& rows = window.list().objects();
        Require(!rows.empty() && TextStartsWith(rows.front()->text, letter), "the first row must match");
    };
    // Before each key the list is full again. startFullLoad also empties the field, so the letters
    // of successive rounds do not add up to a longer search.
    return Measure(press, {.rounds = 11}, [&] {
        window.startFullLoad();
        window.awaitLoad();
    });
}

Figures FirstRowsGrowth() {
    // With a hundred times the people, a ratio near 1 means that the first rows do not wait for
    // the rest.
    return {.ours = FirstRowsTime(fullSize), .baseline = FirstRowsTime(fullSize / 100)};
}

/// The longest wait of a timer that is due every millisecond, in the load where that is the median.
Figures ListStall() {
    constexpr int rounds = 5;
    constexpr double nanosecond = 1e-9;
    const People people;
    ContactsWindow window(people);

    std::vector<Figures> loads;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        qint64 lastTick = 0;
        qint64 longest = 0;
        const auto tick = [&] {
            const qint64 now = clock.nsecsElapsed();
            // exchange stores the new time and returns the old one, so this is the gap since the
            // last tick. Ticks at 3, 4 and 19 ms leave longest at 15 ms.
            longest = std::max(longest, now - std::exchange(lastTick, now));
        };
        QTimer timer;
        // A coarser timer type may fire late by design, and that slack would count as a stall.
        timer.setTimerType(Qt::PreciseTimer);
        timer.callOnTimeout(tick);
        // The timer may start before the clock because it can only fire once events are processed,
        // which first happens in awaitLoad.
        timer.start(1);
        clock.start();
        window.startFullLoad();
        window.awaitLoad();
        // Closes the last gap by hand, so that a stall at the very end, the painting included, is
        // counted too. It also leaves lastTick at the length of the whole load, which serves as
        // the baseline below.
        tick();
        Require(std::ssize(window.list().objects()) == people.count(), "the list must hold everybody");
        loads.push_back({.ours = longest * nanosecond, .baseline = lastTick * nanosecond});
    }
    // Orders the loads by the share that the longest wait takes: 30 ms in a load of 600 ms is
    // 0.05. Sorting whole pairs keeps both figures from the same load, and the odd number of
    // rounds gives a true middle one.
    std::ranges::sort(loads, {}, [](const Figures& load) { return load.ours / load.baseline; });
    return loads[rounds / 2];
}

const BenchCase listGrowth("list-growth", ListGrowth);
const BenchCase firstRowsGrowth("first-rows-growth", FirstRowsGrowth);
const BenchCase listStall("list-stall", ListStall);

}  // namespace
