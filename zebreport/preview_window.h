#pragma once

#include <functional>

#include "zebreport/pages.h"

class QWidget;

/// Shows a document that has pages, one at a time, until the user closes the window. Its Print button calls
/// `print` with the window, and closes it when that answers true.
void ShowPreview(const Document& document, QWidget* owner, const std::function<bool(QWidget*)>& print);
