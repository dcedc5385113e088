/*
 * Creates and places the labels and buttons that accompany a control. They are made as children of
 * the control's parent, so each is tied to the control's destruction by a signal. An entry field
 * carries its label along whenever it moves, and `FitSideHeadings` relies on that to make room for
 * labels afterwards. `ControlHeader` computes its line again after each addition or new caption,
 * so heading and button may be added in either order.
 */
#include "zebitems/ui/controls/headings.h"

#include <QStyle>

#include <algorithm>

#include "zebitems/model/item/system_info.h"
#include "zebprog/ui/commands.h"

namespace {

// In stored units.
constexpr int headerButtonWidth = 65;
constexpr int headerHeight = 20;

// In pixels.
constexpr int headingGap = 4;
// A field gives up room for its label only down to this width.
constexpr int narrowestField = 30;

/// The part of a widget that a neighbour's heading must leave free.
QRect OccupiedBy(const QWidget& widget) {
    // A group box surrounds other controls, so counting its area would make it collide with the
    // headings inside it.
    if (widget.isHidden() || dynamic_cast<const QGroupBox*>(&widget)) return {};
    QRect rect = widget.geometry();
    const bool isCaption = dynamic_cast<const QLabel*>(&widget) || dynamic_cast<const QCheckBox*>(&widget);
    // A label or check box may be far wider than its text; only the part that the text needs
    // counts as taken.
    if (isCaption) rect.setWidth(std::min(rect.width(), widget.sizeHint().width()));
    return rect;
}

void FitSideHeading(ZEBEntryFieldWithHeading& field, const QWidgetList& siblings) {
    const QRect heading = field.label()->geometry();
    int freeFrom = 0;
    for (const QWidget* sibling : siblings) {
        const QRect taken = OccupiedBy(*sibling);
        // Only a neighbour that overlaps the heading and ends left of the field can push it.
        if (sibling != field.label() && taken.intersects(heading) && taken.right() < field.x()) {
            freeFrom = std::max(freeFrom, taken.right() + headingGap);
        }
    }
    FormRect rect = field.formRect();
    // With a heading at 20 and a neighbour ending at 45, the heading may start at 49, so the shift
    // is 29. A field 80 wide shrinks to 51, but one 40 wide gives only 10, and some overlap
    // remains. With no neighbour, `freeFrom` is 0, the form's edge.
    const int shift = std::min(freeFrom - heading.x(), rect.width - narrowestField);
    if (shift <= 0) return;
    rect.x += shift;
    rect.width -= shift;
    // Moving the field also moves its label, so the heading needs no step of its own.
    field.moveTo(rect);
}

void DeleteWith(QWidget* control, QWidget* companion) {
    // The companion is the connection's context, so if it is destroyed first, Qt drops the
    // connection and the lambda cannot run on a dead widget.
    QObject::connect(control, &QObject::destroyed, companion, [companion] { companion->deleteLater(); });
}

}  // namespace

ZEBStaticText* MakeHeading(ZEBControl& control, int id, const ZEBString& text) {
    QWidget* window = control.controlWindow();
    auto* heading = new ZEBStaticText(At(window->parentWidget(), id, {}), text);
    heading->setWordWrap(false);
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    control.setLabel(heading);
    DeleteWith(window, heading);
    return heading;
}

ZEBEntryFieldWithHeading::ZEBEntryFieldWithHeading(const Place& where, EntryOptions options,
                                                   const ZEBString& heading)
    : ZEBEntryField(where, options) {
    if (heading.isEmpty()) return;
    // `MakeHeading` sets the label first, since `setHeading` does nothing without one.
    MakeHeading(*this, where.id, heading);
    setHeading(heading);
}

void ZEBEntryFieldWithHeading::setHeading(const ZEBString& text) {
    if (!label()) return;
    label()->setText(text);
    label()->setVisible(!text.isEmpty());
    const QSize size = label()->sizeHint();
    // A label taller than the field is centred on it: for a field at y 50 with height 20 and a
    // label of 24, the label starts at 48.
    const int lineHeight = std::max(size.height(), height());
    label()->setGeometry(x() - headingGap - size.width(), y() + (height() - lineHeight) / 2, size.width(),
                         lineHeight);
}

void ZEBEntryFieldWithHeading::moveTo(FormRect rect) {
    ZEBEntryField::moveTo(rect);
    // Setting the same text again places the label by the field's new position.
    if (label()) setHeading(label()->text());
}

void FitSideHeadings(const QWidget& form) {
    const auto widgets = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* widget : widgets) {
        auto* field = dynamic_cast<ZEBEntryFieldWithHeading*>(widget);
        if (field && field->label()) FitSideHeading(*field, widgets);
    }
}

void ControlHeader::addHeading(int id) {
    if (where_.inDialog) return;
    heading_ = MakeHeading(control_, id, {});
    arrange();
}

void ControlHeader::addButton(int id, const ZEBString& caption, std::function<void()> action) {
    Place place = where_;
    place.id = id;
    button_ = new ZEBPushButton(place, where_.inDialog ? ZEBString() : caption);
    DeleteWith(control_.controlWindow(), button_);
    AddCommandHandler(where_.parent, control_.controlWindow(),
                      [id, button = button_, action = std::move(action)](CommandId sent) {
                          // The handler answers only to its own button's id and reports other
                          // commands as not handled.
                          if (sent != id) return false;
                          action();
                          // The action may have closed the form and destroyed the button. The
                          // captured QPointer is then null, so it is tested after the action.
                          if (button) button->setFocus();
                          return true;
                      });
    arrange();
}

void ControlHeader::setHeading(const ZEBString& text) {
    if (heading_) heading_->setText(text);
}

void ControlHeader::setCaption(const ZEBString& caption) {
    if (!button_) return;
    button_->setText(caption);
    // From now on the button follows its caption's width, without the minimum of
    // `headerButtonWidth`.
    fitsCaption_ = true;
    arrange();
}

void ControlHeader::lockButton(bool locked) {
    if (button_) button_->setEnabled(!locked);
}

void ControlHeader::arrange() {
    if (!where_.rect) return;
    QWidget* window = control_.controlWindow();
    const QFontMetrics metrics = window->fontMetrics();
    const int frame = 2 * window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
    const int height =
        std::max(ZEBSystemInfo::scaleValue(headerHeight, Axis::vertical), metrics.height() + frame);

    // A control at the form's very top gives up the room that its header needs.
    FormRect rect = control_.formRect();
    // If the header needs 22 and the control starts at 10, the control loses 12 of its height. One
    // that is no taller than the missing room keeps its size.
    if (const int excess = height - window->y(); excess > 0 && excess < rect.height) {
        rect.height -= excess;
        control_.moveTo(rect);
    }

    int buttonWidth = 0;
    if (button_) {
        const int margins = 2 * window->style()->pixelMetric(QStyle::PM_ButtonMargin) + frame;
        buttonWidth = metrics.size(Qt::TextShowMnemonic, button_->text()).width() + margins;
        if (!fitsCaption_) {
            buttonWidth =
                std::max(buttonWidth, ZEBSystemInfo::scaleValue(headerButtonWidth, Axis::horizontal));
        }
        // The button ends at the control's right edge, but does not start left of the form.
        button_->moveTo({std::max(0, rect.right() - buttonWidth), rect.top(), buttonWidth, height});
    }
    // The heading gets what the button leaves: 135 of a width of 200 beside a button of 65, and
    // nothing if the button is wider than the control.
    if (heading_) heading_->moveTo({rect.x, rect.top(), std::max(0, rect.width - buttonWidth), height});
}
