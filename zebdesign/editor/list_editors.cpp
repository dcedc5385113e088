/*
 * Builds the widgets that edit a control's values and columns in place. Values and columns share
 * ArrayEditor, which shows an array as list rows and, after each change made through it, rebuilds
 * the rows and calls the owner's callback. Row n of the list is position n + 1 of the array, which
 * holds only while deleted entries are purged before the rows are made. The checklist of fields
 * stands apart: it ticks one row per field and stores the ticked field numbers as text in the
 * value list.
 */
#include "zebdesign/editor/list_editors.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>

#include "zebitems/model/function/name_lists.h"
#include "zebitems/ui/browse/item_browse_window.h"
#include "zebprog/core/messages.h"
#include "zebprog/ui/combo_box.h"
#include "zebprog/ui/container_object.h"

namespace {

constexpr int visibleRows = 6;

QListWidget* MakeList() {
    auto* list = new QListWidget;
    list->setFixedHeight((list->fontMetrics().height() + 2) * visibleRows);
    // With its own width ignored, the list takes the width it is given, and long entries do not
    // widen the pane.
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return list;
}

/// The sub-records of an array in a list, with buttons that remove and move them.
template <class Rec>
class ArrayEditor : public QWidget {
protected:
    // Line numbers in the grid, from 0. Since widgets are placed by them, a derived class can add
    // its lines in whatever order it likes.
    enum Line { entryLine, listLine, buttonLine, extraLine };
    static constexpr int buttonsPerLine = 3;

    ArrayEditor(SubRecArray<Rec>& array, std::function<void()> changed)
        : array_(array), grid_(new QGridLayout(this)), list_(MakeList()), changed_(std::move(changed)) {
        grid_->setContentsMargins({});
    }

    // Being virtual, this cannot be reached from the base constructor, so each derived constructor
    // calls showRows itself once its own members are ready.
    virtual QListWidgetItem* makeRow(const Rec& rec) const = 0;

    void addList() {
        grid_->addWidget(list_, listLine, 0, 1, buttonsPerLine);
        // After a removal the same row number is selected again, which is now the entry that
        // followed the removed one.
        addButton(buttonLine, 0, "Remove",
                  [this] { withSelected([this](Rec& rec) { array_.destroyItem(rec); }); });
        addButton(buttonLine, 1, "Up", [this] { move(-1); });
        addButton(buttonLine, 2, "Down", [this] { move(1); });
    }

    void addButton(Line line, int column, const ZEBString& text, std::function<void()> action, int span = 1) {
        auto* button = new QPushButton(text);
        button->setAccessibleName(text);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this, std::move(action));
        grid_->addWidget(button, line, column, 1, span);
    }

    // The list counts from 0 and the array from 1. With no row selected the position is -1 + 1 =
    // 0, and callers test the result for null before using it.
    Rec* selected() const { return array_.at(list_->currentRow() + 1); }

    // The path for changes to the selected entry: it does nothing without a selection, and
    // otherwise applies the change, redraws and reports it. The entry is not touched after
    // `change`, which may have destroyed it.
    void withSelected(const std::function<void(Rec&)>& change) {
        Rec* rec = selected();
        if (!rec) return;
        change(*rec);
        showChange(list_->currentRow());
    }

    void showRows(int current) {
        // A position in the list is then one in the array.
        array_.purgeDeleted();
        list_->clear();
        for (const Rec& rec : array_) list_->addItem(makeRow(rec));
        // If the last of three rows was removed, `current` is 2 and the count 2, so row 1 is
        // selected. An empty list gives -1, which means no selection.
        list_->setCurrentRow(std::min(current, list_->count() - 1));
    }

    // For changes by the user. The constructors call showRows instead, because opening an editor
    // must not count as a change.
    void showChange(int current) {
        showRows(current);
        changed_();
    }

    SubRecArray<Rec>& array_;
    QGridLayout* grid_;
    QListWidget* list_;
    std::function<void()> changed_;

private:
    void move(int step) {
        const int row = list_->currentRow() + step;
        // Up on the first row gives -1 and Down on the last gives the count, and both are ignored.
        if (!selected() || row < 0 || row >= list_->count()) return;
        // The target is a list row, so it needs the same + 1. Moving row 1 down gives row 2, which
        // is position 3 in the array.
        array_.moveItem(*selected(), row + 1);
        showChange(row);
    }
};

class ValueListEditor : public ArrayEditor<AValueSubItem> {
public:
    ValueListEditor(AControlDefSubItem& control, std::function<void()> changed)
        : ArrayEditor(control.values, std::move(changed)), entry_(new QLineEdit) {
        entry_->setAccessibleName("New value");
        entry_->setPlaceholderText("A new value");
        grid_->addWidget(entry_, entryLine, 0, 1, buttonsPerLine - 1);
        addButton(entryLine, buttonsPerLine - 1, "Add", [this] {
            add();
            entry_->setFocus();
        });
        addList();
        addButton(
            extraLine, 0, "Make It the Default", [this] { makeDefault(); }, buttonsPerLine);
        list_->setToolTip("Double-click a value to reword it. New records start with the one in bold.");
        showRows(0);
        // Leaving the field adds the value too, so that none that was typed is lost.
        connect(entry_, &QLineEdit::editingFinished, this, [this] { add(); });
        // The list already shows the new wording, so only the array is updated. Rebuilding the
        // rows here would delete the very item that is reporting its change.
        connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* row) {
            array_.at(list_->row(row) + 1)->text = row->text();
            changed_();
        });
    }

protected:
    /// Enter stays in the field, for the next value.
    void keyPressEvent(QKeyEvent* event) override {
        // Accepting Enter keeps it from reaching the window around, where it could press the
        // default button. Other keys are passed on. The value itself is added by editingFinished,
        // which Enter also sets off.
        const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        event->setAccepted(isEnter && focusWidget() == entry_);
    }

private:
    QListWidgetItem* makeRow(const AValueSubItem& value) const override {
        auto* row = new QListWidgetItem(value.text);
        // The row is finished before it joins the list, so filling the list does not set off
        // itemChanged.
        row->setFlags(row->flags() | Qt::ItemIsEditable);
        QFont font = list_->font();
        font.setBold(value.recNum == array_.defaultRecNum());
        row->setFont(font);
        return row;
    }

    void add() {
        const ZEBString text = entry_->text().trimmed();
        // Cleared at once because one entry can lead here twice: a click on "Add" may first take
        // the focus from the field, which adds the value, and then calls this again. The second
        // call finds no text and stops.
        entry_->clear();
        AValueSubItem* value = text.isEmpty() ? nullptr : array_.addNew();
        if (!value) return;
        value->text = text;
        showChange(array_.count() - 1);
    }

    void makeDefault() {
        // Going through withSelected redraws all rows, which moves the bold type from the old
        // default to the new one.
        withSelected([this](AValueSubItem& value) { array_.setDefaultRecNum(value.recNum); });
    }

    QLineEdit* entry_;
};

// Lists a control's columns by heading. Adding and editing happen in a separate modal form, while
// the box below the list sets directly what a column sums up.
class ColumnListEditor : public ArrayEditor<AFieldColumnInfoSubItem> {
public:
    ColumnListEditor(AControlDefSubItem& control, std::function<void()> changed)
        : ArrayEditor(control.columns, std::move(changed)), control_(control) {
        addButton(entryLine, 0, "Add...", [this] { add(); });
        addButton(entryLine, 1, "Edit...", [this] { edit(Hold(selected())); });
        addList();
        addSummaries();
        // Queued so that the list has finished with the double-click before the modal form opens,
        // since saving there rebuilds the rows.
        connect(
            list_, &QListWidget::itemDoubleClicked, this, [this] { edit(Hold(selected())); },
            Qt::QueuedConnection);
        // Comes after addSummaries, so that selecting the first row also sets the summary box.
        showRows(0);
    }

private:
    QListWidgetItem* makeRow(const AFieldColumnInfoSubItem& column) const override {
        return new QListWidgetItem(column.heading.isEmpty() ? "<No Heading>" : column.heading);
    }

    /// The column form has no row for a column that sums the record up instead of showing a field.
    void addSummaries() {
        auto* summaries = new ZEBComboBox(InLayout(this, 0));
        summaries->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        summaries->addAsLastWithHandle("Shows its field", 0);
        for (const auto& [text, id] : DataStringEntries()) summaries->addAsLastWithHandle(text, id);
        grid_->addWidget(summaries, extraLine, 0, 1, buttonsPerLine);
        // Follows the selection. A column with a field number shows as "Shows its field" even if
        // it also has a dataStringId, because the field counts first.
        connect(list_, &QListWidget::currentRowChanged, summaries, [this, summaries] {
            const auto* column = selected();
            summaries->setValue(column && column->fieldNum == 0 ? column->dataStringId.asRecNum() : 0);
        });
        summaries->onSelect([this, summaries] {
            withSelected([id = summaries->selectedHandle()](AFieldColumnInfoSubItem& column) {
                column.dataStringId = id;
                // A column at field 4 that is given a summary loses the 4, or it would go on
                // counting as a field column. Choosing "Shows its field" leaves the field number
                // as it is.
                if (id != 0) column.fieldNum = 0;
            });
        });
    }

    void add() {
        // cmp_less compares correctly even if one number is signed and the other is not.
        if (std::cmp_less(array_.count(), ZEBContainerObject::maxColumns))
            return edit(array_.getItem(newItem));
        ZEBMsg::userMsg("A list has room for six columns.", MsgStyle::notice, this);
    }

    void edit(RecPtr<> column) {
        if (!column) return;
        // Worked out before the form runs, because the column is handed over and the count may
        // change. A record number of 0 marks a new column: with three columns present its row is
        // 3, the one after the last.
        const int row = column->recNum == 0 ? array_.count() : list_->currentRow();
        // Tells the column form, through a global, which control the column belongs to. The old
        // value comes back on leaving this function, however that happens.
        const QScopedValueRollback listed(CurControlDefSubItem, &control_);
        ZEBItemBrowseWindow window({.id = VIEW_SUB_ITEM_WINDOW_ID,
                                    .owner = this,
                                    .title = viewItemTitle,
                                    .rec = std::move(column),
                                    .options = SINGLE_FORM_OPTIONS});
        window.runModal();
        // Saving the column is what marks the view as changed.
        if (control_.ownerRec()->isChanged()) showChange(row);
    }

    AControlDefSubItem& control_;
};

}  // namespace

QWidget* MakeValueListEditor(AControlDefSubItem& control, std::function<void()> changed) {
    return new ValueListEditor(control, std::move(changed));
}

QWidget* MakeColumnListEditor(AControlDefSubItem& control, std::function<void()> changed) {
    return new ColumnListEditor(control, std::move(changed));
}

// The value list serves here as a set of field numbers written as text. The fields come from the
// sub-record type in boundSetting2, and without a definition for it the list stays empty.
QWidget* MakeListedFieldsEditor(AControlDefSubItem& control, std::function<void()> changed) {
    QListWidget* list = MakeList();
    list->setToolTip("With none checked, each line sums up its sub-record.");
    const ZEBRecDef* def = ZEBSubRecDef::find(control.boundSetting2.asRecNum());
    for (FieldNum number = 1; def && number <= def->numFields(); ++number) {
        // Retired fields get no row but keep their number, so the numbers of the fields after them
        // do not shift.
        if (def->fieldDef(number)->retired) continue;
        // A value names its field by number or by name.
        const auto names = [number, name = def->fieldDef(number)->name](const AValueSubItem& value) {
            return value.text.toInt() == number || SameText(value.text, name);
        };
        auto* row = new QListWidgetItem(*def->getFieldName(number), list);
        // Set before this row's handler is connected, so showing the stored state does not count
        // as a change.
        row->setCheckState(control.values.findIf(names) ? Qt::Checked : Qt::Unchecked);
        QObject::connect(list, &QListWidget::itemChanged, list, [=, &control](QListWidgetItem* item) {
            // Each row has its own handler and the signal goes to all of them, so each one answers
            // only for its own row. This also covers rows that are still being added.
            if (item != row) return;
            // The old entry goes first in either case. Checking a field therefore does not add it
            // beside the entry found for it, and one that was stored by name is stored by number
            // from then on.
            if (const auto* old = control.values.findIf(names)) control.values.destroyItem(*old);
            // Read as a number: a check state read as itself would register a type of Qt's that the module
            // would carry away when it is unloaded.
            const bool checked = row->data(Qt::CheckStateRole).toInt() == Qt::Checked;
            auto* added = checked ? control.values.addNew() : nullptr;
            if (added) added->text = ZEBString::number(number);
            changed();
        });
    }
    return list;
}
