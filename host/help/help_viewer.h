#pragma once

#include <QPointer>

#include "zebprog/ui/help.h"

class HelpWindow;

/// The program's help object: one window that lists the pages and shows the one asked for.
class HelpViewer : public ZEBHelp {
public:
    HelpViewer();
    ~HelpViewer() override;

    void show(HelpKind kind) override;
    void showPanel(int panelId) override;
    void showKeyword(const ZEBString& keyword) override;
    void showTutorial() override;
    void showProductInfo() override;

private:
    void showPage(const ZEBString& keyword);

    QPointer<HelpWindow> window_;
};
