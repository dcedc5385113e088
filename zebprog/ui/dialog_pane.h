#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

#include "zebprog/ui/resources.h"

class QBoxLayout;
class QGridLayout;
class QLabel;

/// Lays out a dialog resource: a column of labels, a column of controls, and their buttons.
class ZEBDialogPane : public QWidget {
public:
    ZEBDialogPane(const DialogTemplate& dialog, QWidget* parent);

    /// `window` itself when it is a pane, else the pane directly inside it; or null.
    static ZEBDialogPane* of(QWidget* window);

    /// Puts a control into the place that its id has. Gives the label that now names it, or null.
    QLabel* adopt(QWidget* control, int id);
    void addBottomButtons(const std::vector<DialogButton>& buttons);
    void removeBottomButtons();
    /// Makes Tab go down the rows, through any panes inside them, and then along the bottom.
    void updateTabOrder();
    void focusFirstControl();

private:
    struct Row {
        DialogRow entry;
        QLabel* label = nullptr;
        QBoxLayout* buttonBox = nullptr;
        QPointer<QWidget> control;
        std::vector<QPointer<QWidget>> buttons;
    };

    void addRow(const DialogRow& entry);
    QLabel* adoptControl(int line, QWidget* control);
    bool adoptButton(QWidget* button, int id);
    std::vector<QWidget*> tabStops() const;

    QBoxLayout* column_;
    QGridLayout* grid_;
    QPointer<QWidget> bottom_;
    std::vector<Row> rows_;
};
