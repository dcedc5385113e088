/*
 * Stores views for form tests, opens record windows on them and turns what the widgets show into
 * string lists that a test can compare. Controls from entry and arrayControl have neither a
 * rectangle nor a field number, so addForm places them and saving the view creates their fields.
 * defineForm passes on the type that such a save creates.
 */
#include "tests/support/form_fixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include "zebprog/ui/buttons.h"

RecPtr<AItemViewItem> FormTest::addForm(const ZEBString& name, std::vector<ViewControl> controls,
                                        RecType type) {
    constexpr int rowHeight = 48;
    QRect next(150, 350, 260, 26);
    for (ViewControl& control : controls) {
        // A control with a rectangle of its own takes up no row. If the second of three has one,
        // the others get y 350 and 302, the smaller being the lower.
        if (!control.settings.rect.isNull()) continue;
        control.settings.rect = next;
        next.translate(0, -rowHeight);
    }
    return addView(type, controls, name);
}

RecType FormTest::defineForm(const ZEBString& name, std::vector<ViewControl> controls) {
    return addForm(name, std::move(controls))->defNum.asRecNum();
}

DataTest::ViewControl FormTest::entry(const ZEBString& name, FieldType type, int specialFieldId) {
    return {{.controlType = CONTROL_TYPE_ENTRY_FIELD,
             .name = name,
             .text = name,
             .boundType = type,
             .boundSpecialId = specialFieldId}};
}

DataTest::ViewControl FormTest::arrayControl(const ZEBString& name, RecType subType, ControlType type) {
    return {{.controlType = type,
             .name = name,
             .text = name,
             .boundType = FIELD_TYPE_ARRAY,
             .boundSetting2 = subType}};
}

// Settle is not called here, so a test that depends on queued events has to call it.
std::unique_ptr<ZEBItemBrowseWindow> FormTest::open(ZEBRec& rec, std::unique_ptr<ZEBRecView> view) {
    auto window = std::make_unique<ZEBItemBrowseWindow>(BrowseSetup{.id = BROWSE_ITEMS_WINDOW_ID,
                                                                    .title = browseItemsTitle,
                                                                    .rec = Hold(&rec),
                                                                    .options = BROWSE_ITEMS_OPTIONS,
                                                                    .view = std::move(view)});
    window->displayRec();
    window->show();
    return window;
}

// Relies on the button having the window id just below its control's: for a control with id 105 it
// looks up 104 in the same top-level window.
QPushButton& ButtonOf(QWidget& control) {
    return Control<ZEBPushButton>(*control.window(), WindowId(&control) - 1);
}

QStringList EntryTexts(const QComboBox& combo) {
    QStringList texts;
    for (int index = 0; index < combo.count(); ++index) texts << combo.itemText(index);
    return texts;
}

QStringList EntryTexts(const QListWidget& list) {
    QStringList texts;
    for (int index = 0; index < list.count(); ++index) texts << list.item(index)->text();
    return texts;
}

QStringList LayoutFaults(const QWidget& form) {
    QStringList faults;
    QWidgetList seen;
    const auto name = [](const QWidget* widget) {
        return ZEBString::number(WindowId(widget)) + ' ' + widget->property("text").toString();
    };
    // Only direct children are compared, because a widget's geometry is relative to its parent and
    // must share the form's coordinates.
    for (QWidget* widget : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A group box surrounds other controls and would count as overlapping each of them.
        if (widget->isHidden() || dynamic_cast<QGroupBox*>(widget)) continue;
        const bool hasCaption = dynamic_cast<QLabel*>(widget) || dynamic_cast<QPushButton*>(widget);
        const QSize text =
            widget->fontMetrics().size(Qt::TextShowMnemonic, widget->property("text").toString());
        // expandedTo takes the larger width and height, so the size changes once the text exceeds
        // it either way: 80 by 24 with a text of 95 by 16 becomes 95 by 24.
        const bool isTooSmall = hasCaption && widget->size().expandedTo(text) != widget->size();
        if (isTooSmall || !form.rect().contains(widget->geometry())) faults << name(widget) + " is cut off";
        // Only widgets already passed are in the list, so an overlapping pair is reported once.
        for (const QWidget* other : seen) {
            if (other->geometry().intersects(widget->geometry()))
                faults << name(widget) + " overlaps " + name(other);
        }
        seen << widget;
    }
    return faults;
}
