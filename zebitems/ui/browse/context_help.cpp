/*
 * Chooses the help page for a record window, from the most specific match to the most general. The
 * links view comes first, then the name of the record's type, then the resource id of the form,
 * and last a general page. The two lookups return an empty optional when they know nothing, which
 * is what lets ShowContextHelp() fall through to the next choice.
 */
#include "zebitems/ui/browse/context_help.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "zebitems/ui/form/general_item_view.h"
#include "zebprog/ui/help.h"
#include "zebprog/ui/rec_browse.h"

namespace {

// clang-format off
/// The types that have a topic of their own name.
constexpr QStringView typesWithTopics[] = {
    u"Note", u"Individual", u"Business", u"File Cabinet", u"Issue", u"Software", u"Action", u"Inventory Item",
    u"Recipe", u"Phone Message", u"Appointment", u"Hour", u"Expense", u"File", u"Link Existing", u"Person",
    u"Action Type", u"Address", u"Phone", u"Code", u"Code Type", u"File Type", u"Business Contact Note",
    u"Business Action", u"Individual Contact Note", u"Building", u"Hour Title", u"Service", u"Name",
    u"Category", u"Magazine", u"Article", u"Phone Company", u"Phone Individual", u"Disk Label",
};

// PanelOfForm() takes the first pair whose viewId matches, so the order of the table is free but a
// repeated id would never be reached.
struct FormPanel {
    int viewId;
    int panelId;
};

constexpr FormPanel formPanels[] = {
    {5120, 2020}, {5121, 2030}, {5140, 2040}, {5160, 2050}, {5180, 2060}, {5181, 2710}, {5182, 2500},
    {5183, 2510}, {5184, 2520}, {5185, 2530}, {5186, 2540}, {5187, 2550}, {5188, 2560}, {5189, 2570},
    {5190, 2580}, {5191, 2590}, {5192, 2600}, {5193, 2610}, {5194, 2620}, {5195, 2630}, {5271, 2087},
    {5290, 2085}, {5450, 2095}, {5460, 2097}, {5490, 2070}, {5492, 2075}, {5500, 2080}, {5510, 2090},
    {5521, 3000}, {5522, 2640}, {5523, 2680}, {5524, 2670}, {5525, 2690}, {5526, 2650}, {5527, 2660},
};
// clang-format on

/// The page of the window that shows a record's links, and of the form that links existing records.
constexpr QLatin1String linksTopic("Link Existing");

// Whole names are tried before parts of names. A type in the table is its own topic, while one
// called "Business Contacts" is not in it and gets "Contacts".
std::optional<ZEBString> TopicOfType(const ZEBString& name) {
    if (std::ranges::any_of(typesWithTopics, [&](QStringView type) { return SameText(type, name); }))
        return name;
    if (name.contains(u"Contacts")) return "Contacts";
    if (name.contains(u"Table of Contents")) return "Table Of Contents";
    if (SameText(name, u"Day") || SameText(name, u"Event Details")) return "Calendars";
    return std::nullopt;
}

std::optional<int> PanelOfForm(const ZEBRecView* view) {
    if (!view) return std::nullopt;
    const auto* found = std::ranges::find(formPanels, view->resourceId(), &FormPanel::viewId);
    return found != std::end(formPanels) ? std::optional(found->panelId) : std::nullopt;
}

}  // namespace

// The window must have a current record. For a type named "Invoice" in form 5450, TopicOfType()
// finds nothing and PanelOfForm() gives panel 2095; in a form outside the table it ends at the
// general item page.
void ShowContextHelp(const ZEBRecBrowse& window) {
    const ZEBRecDef* def = window.curRec()->recDef();
    if (ShowsLinks(window.curView())) {
        // The links of any record are one window, and their page is about that window, not about the record.
        ShowHelpTopic(linksTopic);
    } else if (!def) {
        // Without a definition there is no type name to look up, and the form is not tried either.
        ShowHelp(HelpKind::general);
    } else if (const auto topic = TopicOfType(def->name())) {
        ShowHelpTopic(*topic);
    } else if (const auto panel = PanelOfForm(window.curView())) {
        ShowHelpPanel(*panel);
    } else {
        ShowHelpTopic("General Item Help");
    }
}
