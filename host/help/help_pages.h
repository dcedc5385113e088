#pragma once

#include <QStringList>

#include <vector>

#include "zebprog/core/text.h"

struct HelpPage {
    /// The keywords and panel numbers that lead here.
    QStringList keys;
    ZEBString title;
    ZEBString markdown;
};

/// The pages of pages.md, the general one first. There, "# Key; Key" starts a page and "## Title" names it.
const std::vector<HelpPage>& HelpPages();

/// The position of the page for a keyword or panel number, ignoring case; the general page's when none has
/// it.
int FindHelpPage(const ZEBString& key);
