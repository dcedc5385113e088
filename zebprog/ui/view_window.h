#pragma once

#include <QPointer>
#include <QWidget>

#include "zebprog/ui/browse_handler.h"
#include "zebprog/ui/commands.h"

class ZEBRecBrowse;
class ZEBRecView;

/// The widget in which a record view's controls stand, inside a browse window. When there is a dialog
/// resource with the view's id, it is laid out from that.
class ZEBViewWindow : public QWidget, public ZEBCommandHandler {
public:
    ZEBViewWindow(ZEBRecView& view, ZEBRecBrowse* browseWindow);

    ZEBRecView* view() const { return view_; }
    ZEBRecBrowse* browseWindow() const;

    /// The size of a stored form, in pixels. Call it before placing controls, whose y counts from its bottom.
    void setViewWindowSize(int width, int height);
    int formHeight() const { return formHeight_; }

    /// Without one, the first control in the tab order takes the focus.
    void setFirstFocus(QWidget* control) { firstFocus_ = control; }
    QWidget* firstFocus() const { return firstFocus_; }

    /// Called before the browse window's own handlers, while this view is the current one.
    ZEBBrowseHandlerChain browseHandlers;

    /// Passes the command on to the browse window.
    bool command(CommandId id) override;

private:
    ZEBRecView* view_;
    QPointer<QWidget> firstFocus_;
    int formHeight_ = 0;
};
