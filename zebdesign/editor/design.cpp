// The controls of a design: their labels, places and order.
#include "zebdesign/editor/design.h"

#include <algorithm>

#include "zebdesign/editor/control_kinds.h"
#include "zebdesign/editor/form_layout.h"
#include "zebitems/model/view/report.h"
#include "zebprog/core/messages.h"

namespace {

using Control = Design::Control;

constexpr QSize newFormSize(584, 40);
constexpr QSize newReportSize(600, 32);
constexpr int labelWidth = 116;
constexpr int ruleHeight = 2;
/// How far a label may lie from its control, and how much scaling may have put it out of line.
constexpr int widestLabelGap = 12;
constexpr int labelSlack = 3;

bool IsSection(const Control& control) {
    return control.controlType == CONTROL_TYPE_SECTIONBOX;
}

// Recognises a label by its looks: text without a role or a field, in the control's font, level
// with it and close to its left. The gap may run from -3 to 12 pixels; a negative one means that
// the two overlap slightly.
bool IsLabelOf(const AItemViewItem& view, const Control& text, const Control& control) {
    const QRect label = RectFromTop(view, text);
    const QRect rect = RectFromTop(view, control);
    const int gap = rect.x() - label.x() - label.width();
    return text.controlType == CONTROL_TYPE_TEXT && text.specialControlId == 0 && text.fieldNum == 0 &&
           text.fontName == control.fontName && text.pointSize == control.pointSize &&
           KindOf(view, control).hasLabel() && gap >= -labelSlack && gap <= widestLabelGap &&
           std::abs(label.y() - rect.y()) <= labelSlack;
}

}  // namespace

Design::Design(RecPtr<AItemViewItem> view) : view_(std::move(view)) {
    if (!isStored()) ResizeForm(*view_, view_->isReport() ? newReportSize : newFormSize);
    pairLabels();
}

void Design::pairLabels() {
    Control* previous = nullptr;
    for (Control& control : view_->controls) {
        if (previous && IsLabelOf(*view_, *previous, control)) labels_[&control] = previous;
        previous = &control;
    }
}

// pop_back() takes off whatever was listed last, so a label anywhere but directly before its
// control would make another control vanish from the list. addLabel() and reorder() keep that
// order.
std::vector<Control*> Design::controls() const {
    std::vector<Control*> listed;
    for (Control& control : view_->controls) {
        // A label always comes just before its control.
        if (labelOf(control)) listed.pop_back();
        listed.push_back(&control);
    }
    return listed;
}

Control* Design::controlAt(QPoint point) const {
    Control* found = nullptr;
    qint64 foundArea = 0;
    for (Control* control : controls()) {
        QRect rect = RectFromTop(*view_, *control).adjusted(0, -1, 0, 1);
        if (const Control* label = labelOf(*control)) rect |= RectFromTop(*view_, *label);
        if (KindOf(*view_, *control).caption == Caption::above) rect.adjust(0, -RowHeight(), 0, 0);
        const qint64 area = qint64{rect.width()} * rect.height();
        // The smaller area wins in either order: a field of 200 by 20 beats a section of 600 by
        // 200 round it. At equal areas the later control wins.
        if (!rect.contains(point) || (found && area > foundArea)) continue;
        found = control;
        foundArea = area;
    }
    return found;
}

Control* Design::add(const Offer& offer, const Control* near) {
    const ControlKind& kind = KindOf(*view_, offer.controlType);
    const auto* report = dynamic_cast<const AReportItem*>(view_.get());
    const bool labelled =
        kind.hasLabel() && !offer.caption.isEmpty() && (!report || report->extra == REPORT_LISTING);
    // In a form, a control that has its own caption and can show a field lines up with the
    // labelled ones, though no label stands before it.
    const bool indented = labelled || (!report && kind.caption == Caption::own && !kind.fieldTypes.empty());

    const int height = std::max(offer.rows * RowHeight(), ruleHeight);
    const int header = kind.caption == Caption::above || kind.hasAddButton ? RowHeight() : 0;
    const bool isSection = offer.controlType == CONTROL_TYPE_SECTIONBOX;
    Control* section = near ? SectionOf(*view_, *near) : nullptr;

    // A labelled control takes two places, so room for both is checked before anything is made.
    if (view_->controls.count() + (labelled ? 1 : 0) >= ZEBRecArray::maxCount) {
        ZEBMsg::userMsg("There is no room for more controls.");
        return nullptr;
    }
    // It joins the view once it has a place, so that it is never in its own way.
    const auto control = RecCast<Control>(view_->controls.getItem(newItem));
    control->controlType = offer.controlType;
    control->boundType = offer.fieldType;
    control->listSource = offer.listSource;
    control->specialControlId = offer.role;
    if (offer.prepare) offer.prepare(*control);

    if (isSection) {
        placeSection(*control, height);
    } else {
        const int left = formMargin + (indented ? labelWidth : 0);
        const int room = std::max(view_->width - formMargin - left, labelWidth);
        const int top = MakeRoomAtEnd(*view_, section, header + height) + header;
        PlaceFromTop(*view_, *control, {left, top, offer.width ? std::min(offer.width, room) : room, height});
    }
    if (control->save() != RC_OK) return nullptr;

    // This is the place it already has, so nothing shifts; the call makes the form grow round it.
    place(*control, RectFromTop(*view_, *control));
    if (labelled) addLabel(*control);
    // A kind that can have a label but was denied one, as in a report that is no listing, gets no
    // caption here, because setCaption() could add that very label.
    if (labelled || !kind.hasLabel()) setCaption(*control, offer.caption);
    if (report && offer.fieldType != FIELD_TYPE_HEADER) bindToUnprintedField(*control);
    return control.get();
}

void Design::placeSection(Control& section, int height) {
    const int top = section.listSource == SECTION_PAGE_HEADER ? 0 : ContentSize(*view_).height();
    InsertRoom(*view_, top, height + controlGap);
    PlaceFromTop(*view_, section, {0, top, view_->width, height});
}

Control* Design::addLabel(Control& control) {
    Control* label = view_->controls.addNew();
    if (!label) return nullptr;
    label->controlType = CONTROL_TYPE_TEXT;
    label->fontName = control.fontName;
    label->pointSize = control.pointSize;

    QRect rect = RectFromTop(*view_, control);
    // Leaves 116 pixels for the label: a control at x 8 moves to 116 and its label starts at 0,
    // while one at 200 stays and has its label at 84.
    rect.moveLeft(std::max(rect.x(), labelWidth));
    place(control, rect);
    PlaceFromTop(*view_, *label, {rect.x() - labelWidth, rect.y(), labelWidth - controlGap, RowHeight()});

    // Positions count from 1. The search ends only at the control, which must therefore be in the
    // view already; add() saves it first.
    int position = 1;
    while (view_->controls.at(position) != &control) ++position;
    view_->controls.moveItem(*label, position);
    return labels_[&control] = label;
}

void Design::remove(Control& control) {
    QRect left = RectFromTop(*view_, control);
    const ControlKind& kind = KindOf(*view_, control);
    if (kind.caption == Caption::above) left.adjust(0, -RowHeight(), 0, 0);
    const bool keepsItsPlace = view_->isReport();

    // The map is keyed by the control's address, so the entry goes before the control does. Both
    // controls must be gone when closeGap() runs, or it would find them on the line that it is to
    // close.
    if (const auto label = labels_.extract(&control)) view_->controls.destroyItem(*label.mapped());
    view_->controls.destroyItem(control);
    // What is printed may have to meet a label's or an envelope's window.
    if (!keepsItsPlace) closeGap(left);
}

void Design::closeGap(const QRect& left) {
    const bool sharedItsLine = view_->controls.findIf([&](const Control& other) {
        const QRect rect = RectFromTop(*view_, other);
        // bottom() is the last pixel row inside: a control at 20 with height 20 ends at 39 and
        // shares no line with one that starts at 40.
        return rect.top() <= left.bottom() && rect.bottom() >= left.top();
    });
    // Removing a control does not take the form below the 40 pixels of a new one: at a height of
    // 50 at most 10 are cut, at 40 none.
    const int height = std::min(left.height() + controlGap, view_->height - newFormSize.height());
    if (!sharedItsLine && left.y() >= 0 && height > 0) InsertRoom(*view_, left.y(), -height);
}

bool Design::reorder(Control& control, int step) {
    std::vector<Control*> order = controls();
    const auto from = std::ranges::find(order, &control) - order.begin();
    if (from + step < 0 || from + step >= std::ssize(order)) return false;
    std::swap(order[from], order[from + step]);

    view_->controls.purgeDeleted();
    int position = 0;
    for (const Control* each : order) {
        // For A and a labelled B the positions are A 1, label 2, B 3. Filling them upward leaves
        // those already set in place.
        if (const Control* label = labelOf(*each)) view_->controls.moveItem(*label, ++position);
        view_->controls.moveItem(*each, ++position);
    }
    return true;
}

void Design::place(Control& control, const QRect& rect) {
    const QPoint step = rect.topLeft() - RectFromTop(*view_, control).topLeft();
    // Which controls go along is settled before the first move, so that the moves cannot change
    // what SectionOf() answers.
    std::vector<Control*> carried;
    for (Control& other : view_->controls) {
        const bool inside = IsSection(control) && &other != &control && SectionOf(*view_, other) == &control;
        if (inside || &other == labelOf(control)) carried.push_back(&other);
    }
    for (Control* other : carried) PlaceFromTop(*view_, *other, RectFromTop(*view_, *other).translated(step));
    PlaceFromTop(*view_, control, rect);

    const int margin = view_->isReport() ? 0 : formMargin;
    // Adds the margin only when the form has to grow: a width of 584 stays for content that
    // reaches 584, while content that reaches 600 makes it 600 plus the margin.
    const auto grown = [margin](int length, int needed) {
        return needed > length ? needed + margin : length;
    };
    const QSize content = ContentSize(*view_);
    ResizeForm(*view_, {grown(view_->width, content.width()), grown(view_->height, content.height())});
}

Control* Design::labelOf(const Control& control) const {
    const auto found = labels_.find(&control);
    return found == labels_.end() ? nullptr : found->second;
}

ZEBString Design::caption(const Control& control) const {
    if (const Control* label = labelOf(control)) return label->text;
    const Caption where = KindOf(*view_, control).caption;
    // A kind whose words belong in a label has no caption while the label is missing, whatever its
    // own text holds.
    return where == Caption::none ? control.name : where == Caption::label ? ZEBString() : control.text;
}

void Design::setCaption(Control& control, const ZEBString& text) {
    const Caption where = KindOf(*view_, control).caption;
    Control* label = labelOf(control);
    // A missing label is made only for Caption::label, and only when there are words to put in it.
    // With labelOrOwn the words go into the control instead.
    if (!label && where == Caption::label && !text.isEmpty()) label = addLabel(control);

    if (label) {
        label->name = label->text = text;
    } else if (where != Caption::none && where != Caption::label) {
        control.text = text;
    }
    control.name = ZEBString(text).remove('~');
}

ZEBString Design::title(const Control& control) const {
    for (const ZEBString& text : {caption(control).remove('~'), control.boundName, control.name}) {
        if (!text.trimmed().isEmpty()) return text.simplified();
    }
    // Reached when caption, field name and own name are all blank. The role then names the
    // control, and without an entry for the role the title is empty.
    const NamedValues roles = SpecialControlIdEntries();
    const auto role = std::ranges::find(roles, control.specialControlId.value(), &NamedValue::value);
    return role != roles.end() ? role->text : ZEBString();
}
