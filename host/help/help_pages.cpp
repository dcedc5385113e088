/*
 * Splits one Markdown resource into help pages, once, at the first request, and finds pages by
 * key. Positions in the list identify pages, so their order in the file matters.
 */
#include "host/help/help_pages.h"

#include <QRegularExpression>

#include <algorithm>

#include "zebprog/core/file.h"

namespace {

std::vector<HelpPage> ReadPages() {
    QByteArray text;
    if (ZEBFile(":/help/pages.md").load(text) != RC_OK) return {};

    std::vector<HelpPage> pages;
    // A title line is not a page start, because "## " has no space after its first sign.
    const QRegularExpression pageStart("^# ", QRegularExpression::MultilineOption);
    for (const ZEBString& page : ZEBString::fromUtf8(text).split(pageStart, Qt::SkipEmptyParts)) {
        pages.push_back({.keys = page.section('\n', 0, 0).split("; "),
                         .title = page.section('\n', 1, 1).remove("## "),
                         .markdown = page.section('\n', 1)});
    }
    return pages;
}

}  // namespace

const std::vector<HelpPage>& HelpPages() {
    static const std::vector<HelpPage> pages = ReadPages();
    return pages;
}

int FindHelpPage(const ZEBString& key) {
    const auto& pages = HelpPages();
    const auto page = std::ranges::find_if(
        pages, [&](const HelpPage& p) { return p.keys.contains(key, Qt::CaseInsensitive); });
    // Position 0 stands both for the first page and for no match.
    return page == pages.end() ? 0 : static_cast<int>(page - pages.begin());
}
