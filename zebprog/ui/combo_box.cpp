/*
 * Runs a drop-down list that edits a handle or a text, depending on the type of the bound field.
 * setValue() selects the matching entry and also remembers the value itself in keptHandle_ or
 * keptText_; reading prefers that memory to the selection, so a value without an entry survives
 * being shown and read back. The signals for a changed index, an edited text or a user's choice
 * wipe the memory. Because adding and removing entries can raise the same signals, those changes
 * go through changeEntries(), which puts the memory back, while removeAll() drops it.
 */
#include "zebprog/ui/combo_box.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListView>
#include <QProxyStyle>

#include <algorithm>

#include "zebprog/core/check.h"
#include "zebprog/core/rec.h"
#include "zebprog/ui/entry_list_model.h"

namespace {

constexpr int visibleEntries = 15;
constexpr int usualWidthInChars = 20;

/// While it has a placeholder, a combo box does not select the first entry that is added.
const ZEBString blankPlaceholder = " ";

/// Opens a list that scrolls. The menu that some styles open instead measures every entry first.
class ScrollingListStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, result);
    }

    static QStyle* shared() {
        static QPointer<QStyle> style;
        // The application owns the one style, since setStyle() takes no ownership. The QPointer
        // turns null when the application deletes it.
        if (!style) (style = new ScrollingListStyle)->setParent(QCoreApplication::instance());
        return style;
    }
};

template <class Test>
int IndexOf(const std::vector<ListEntry>& entries, Test test) {
    const auto found = std::ranges::find_if(entries, test);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

}  // namespace

ZEBComboBox::ZEBComboBox(const Place& where, ComboOptions options)
    : ControlOf(where), entries_(new ZEBEntryListModel(this)) {
    notifiesChanges = options.notifiesChanges;
    setStyle(ScrollingListStyle::shared());
    setModel(entries_);
    setPlaceholderText(blankPlaceholder);
    setEditable(options.freeText);
    setInsertPolicy(NoInsert);
    // Takes the focus by Tab and click but not by the wheel, on which wheelEvent() relies.
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(visibleEntries);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(usualWidthInChars);
    if (auto* list = dynamic_cast<QListView*>(QComboBox::view())) list->setUniformItemSizes(true);
    if (where.rect) ZEBComboBox::moveTo(*where.rect);

    connect(this, &QComboBox::currentIndexChanged, this, [this] { forgetKeptValue(); });
    connect(this, &QComboBox::editTextChanged, this, [this] { forgetKeptValue(); });
    // Choosing the entry that is already current moves no index, yet it must still replace a kept
    // value.
    onSelect([this] {
        forgetKeptValue();
        notifyChanged();
    });
}

void ZEBComboBox::moveTo(FormRect rect) {
    ZEBControl::moveTo(rect);
    const int closedHeight = sizeHint().height();
    if (rect.height > closedHeight) resize(rect.width, closedHeight);
}

void ZEBComboBox::removeAll() {
    entries_->clear();
    select(-1);
    defaultHandle_.reset();
}

/// Leaves the value as it was, whatever the combo box makes of rows that come and go.
void ZEBComboBox::changeEntries(const std::function<void()>& change, bool bringsKeptValue) {
    // Copied first, because signals raised during change() run forgetKeptValue().
    const auto handle = keptHandle_;
    const auto text = keptText_;
    const bool wasWaiting = currentIndex() < 0;
    change();
    keptHandle_ = handle;
    keptText_ = text;
    // An entry that arrives for a waiting value is selected now; a selection that was already
    // there is left alone.
    if (wasWaiting && bringsKeptValue) showKeptValue();
}

bool ZEBComboBox::isKept(const ListEntry& entry) const {
    return keptHandle_ == entry.handle || (keptText_ && SameText(*keptText_, entry.text));
}

void ZEBComboBox::showKeptValue() {
    if (keptHandle_) {
        setValue(*keptHandle_);
    } else if (keptText_) {
        // Passed as a copy: select() resets keptText_ before setValue() has finished with its
        // argument.
        setValue(ZEBString(*keptText_));
    }
}

void ZEBComboBox::forgetKeptValue() {
    keptHandle_.reset();
    keptText_.reset();
}

int ZEBComboBox::addAsLastWithHandle(const ZEBString& text, Handle handle) {
    int index = 0;
    changeEntries([&] { index = entries_->append({text, handle}); }, isKept({text, handle}));
    return index;
}

int ZEBComboBox::addAscendingWithHandle(const ZEBString& text, Handle handle) {
    int index = 0;
    changeEntries([&] { index = entries_->insertSorted({text, handle}); }, isKept({text, handle}));
    return index;
}

void ZEBComboBox::addAscending(std::vector<ListEntry> entries) {
    const bool bringsKeptValue = std::ranges::any_of(entries, [this](auto& entry) { return isKept(entry); });
    changeEntries([&] { entries_->mergeSorted(std::move(entries)); }, bringsKeptValue);
}

void ZEBComboBox::removeEntry(int index) {
    // Covers the -1 that updateRecInList() passes for a record not yet in the list.
    if (index < 0 || index >= count()) return;
    // Cleared first, since Qt would otherwise move the selection to a neighbouring entry. This
    // also forgets the value, so that a removed handle is not given back.
    if (index == currentIndex()) select(-1);
    changeEntries([&] { entries_->remove(index); }, false);
}

void ZEBComboBox::updateRecInList(const ZEBRec& rec, const ZEBString& text, bool select) {
    const int old = locateHandle(rec.recNum);
    // Noted before the removal, which clears the selection. The entry is removed and added anew
    // because a changed text may sort elsewhere.
    const bool wasSelected = old >= 0 && old == currentIndex();
    removeEntry(old);
    if (rec.isDeleted()) return;
    const int index = addAscendingWithHandle(text, rec.recNum);
    if (select || wasSelected) this->select(index);
}

Handle ZEBComboBox::handleAt(int index) const {
    return index >= 0 && index < count() ? entries_->entries()[index].handle : 0;
}

int ZEBComboBox::locateHandle(Handle handle) const {
    return IndexOf(entries_->entries(), [handle](const ListEntry& entry) { return entry.handle == handle; });
}

int ZEBComboBox::locateText(const ZEBString& text) const {
    const auto& entries = entries_->entries();
    const int exact = IndexOf(entries, [&](const ListEntry& entry) { return entry.text == text; });
    if (exact >= 0) return exact;
    return IndexOf(entries, [&](const ListEntry& entry) { return SameText(entry.text, text); });
}

void ZEBComboBox::select(int index) {
    setPlaceholderText(blankPlaceholder);
    setCurrentIndex(index);
    if (isEditable()) setEditText(itemText(index));
    forgetKeptValue();
}

void ZEBComboBox::setValue(Handle handle) {
    select(locateHandle(handle));
    // Set after select(), which forgets it. With 42 not yet in the list nothing is selected, but
    // getValue() gives 42, and adding an entry with handle 42 selects it.
    keptHandle_ = handle;
}

void ZEBComboBox::setValue(const ZEBString& text) {
    select(text.isEmpty() ? -1 : locateText(text));
    if (text.isEmpty()) return;
    if (currentIndex() < 0) {
        // A box without an edit field shows the missing text as its placeholder; setEditText() has
        // no effect there.
        setPlaceholderText(isEditable() ? blankPlaceholder : text);
        setEditText(text);
    }
    // Comes last, because setEditText() raises editTextChanged, which would wipe it.
    keptText_ = text;
}

/// Typing does not move the current index, so a typed text is looked up.
int ZEBComboBox::chosenIndex() const {
    // While the text is that of the current entry the index stands, so of two entries with the
    // same text the chosen one counts, not the first.
    if (!isEditable() || currentText() == itemText(currentIndex())) return currentIndex();
    return currentText().isEmpty() ? -1 : locateText(currentText());
}

Handle ZEBComboBox::selectedHandle() const {
    return handleAt(chosenIndex());
}

Handle ZEBComboBox::handleValue() const {
    return keptHandle_ ? *keptHandle_ : selectedHandle();
}

ZEBString ZEBComboBox::textValue() const {
    if (keptText_) return *keptText_;
    return isEditable() ? currentText() : itemText(currentIndex());
}

void ZEBComboBox::onSelect(std::function<void()> handler) {
    connect(this, &QComboBox::activated, this, std::move(handler));
}

void ZEBComboBox::setGeneralValue(FieldRef value) {
    editsHandle_ = value.as<ZEBInt>() != nullptr;
    if (editsHandle_) {
        setValue(value.as<ZEBInt>()->asRecNum());
    } else if (Check(value.as<ZEBString>(), "FALSE", "Illegal Field Type in ZEBComboBox::setValue")) {
        setValue(*value.as<ZEBString>());
    }
}

void ZEBComboBox::getValue(FieldRef value) {
    if (auto* handle = value.as<ZEBInt>()) {
        *handle = handleValue();
    } else if (Check(value.as<ZEBString>(), "FALSE", "Illegal Field Type in ZEBComboBox::getValue")) {
        *value.as<ZEBString>() = textValue();
    }
}

bool ZEBComboBox::hasValueChanged(FieldRef value) {
    if (const auto* handle = value.as<ZEBInt>()) return handle->asRecNum() != handleValue();
    const auto* text = value.as<ZEBString>();
    return Check(text, "FALSE", "Illegal Field Type in ZEBComboBox::hasValueChanged") && *text != textValue();
}

std::optional<ZEBString> ZEBComboBox::inputFault() const {
    // A typed text without an entry would be read as handle 0, so it is reported as a fault when
    // the field is an integer.
    if (!editsHandle_ || !isEditable() || currentText().isEmpty() || chosenIndex() >= 0) return std::nullopt;
    return "one of the entries in the list";
}

void ZEBComboBox::initNewValue(FieldRef value) {
    // The default counts if its entry is in the list; otherwise the new record's field stays as it
    // is.
    const int index = defaultHandle_ ? locateHandle(*defaultHandle_) : -1;
    if (index < 0) return;
    if (auto* handle = value.as<ZEBInt>(); handle && *handle == 0) *handle = *defaultHandle_;
    if (auto* text = value.as<ZEBString>(); text && text->isEmpty()) *text = itemText(index);
}

void ZEBComboBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Delete || !zeroIsNoSelection || isEditable()) {
        QComboBox::keyPressEvent(event);
        return;
    }
    setValue(Handle{0});
    // setValue() raises no activated signal, so it is sent here to run the select handlers, as a
    // choice from the list would.
    Q_EMIT activated(currentIndex());
}

void ZEBComboBox::wheelEvent(QWheelEvent* event) {
    // Scrolling a long form must not change the boxes that pass under the pointer.
    if (hasFocus()) {
        QComboBox::wheelEvent(event);
    } else {
        // Lets the event go on to the parent, which can then scroll.
        event->ignore();
    }
}
