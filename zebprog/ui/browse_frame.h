#pragma once

#include <QWidget>

#include "zebprog/ui/browse_options.h"

class QBoxLayout;
class QLabel;
class ZEBDialog;
class ZEBToolBar;

/// What surrounds the form in a browse window: the record tool bar, the scrolling area, the status line and
/// the push buttons, each as the window's options ask.
class ZEBBrowseFrame : public QWidget {
public:
    ZEBBrowseFrame(ZEBDialog& window, std::uint32_t options, BrowseMode mode);

    /// Takes in a form that is new, and hides the others. Null shows that there is no form.
    void showForm(QWidget* form);
    QLabel* statusLine() const { return status_; }
    QWidget* button(CommandId id) const;

private:
    void addToolBar(ZEBDialog& window, std::uint32_t options, BrowseMode mode);
    void addButtons(ZEBDialog& window, std::uint32_t options, BrowseMode mode);

    ZEBToolBar* toolBar_ = nullptr;
    QBoxLayout* forms_;
    QLabel* noForm_;
    QWidget* bottom_;
    QLabel* status_;
};
