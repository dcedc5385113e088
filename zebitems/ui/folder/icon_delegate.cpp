/*
 * Lays out and paints one icon: a fixed square picture at the top of its cell and up to three
 * centred label lines below. The highlight and the text both wrap the label through WrapLabel, and
 * everything under the picture is placed from LabelTop, so highlight, text and editor stay
 * aligned. The static functions give the same geometry to callers that place or hit-test icons. An
 * edited label is not written to the model but handed to onRename.
 */
#include "zebitems/ui/folder/icon_delegate.h"

#include <QLineEdit>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr int pictureSide = 48;
constexpr int padding = 4;
constexpr int labelLines = 3;
constexpr int labelChars = 15;
constexpr int maxNameLength = 255;
constexpr int cornerRadius = 5;
constexpr int selectedAlpha = 70;
constexpr int hoverAlpha = 28;

// QRect::bottom() is the last row inside the rectangle, hence the + 1. In a cell whose top is 0
// the picture covers rows 4 to 51 and the label starts at 56.
int LabelTop(const QRect& cell) {
    return IconDelegate::pictureRect(cell).bottom() + 1 + padding;
}

/// The label's lines. The last one is cut short when there is more than fits.
QStringList WrapLabel(const QString& text, const QFont& font, int cellWidth) {
    const int width = cellWidth - 2 * padding;
    // simplified() turns line breaks and runs of blanks into single spaces, so only the wrapping
    // decides where lines end.
    QTextLayout layout(text.simplified(), font);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrapping);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const QString rest = layout.text().mid(line.textStart());
        // The last permitted line takes all the remaining text, not just what the layout fitted
        // into it. elidedText then shortens it if it is too wide and returns it unchanged if it is
        // not.
        if (lines.size() + 1 == labelLines) {
            lines << QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
            break;
        }
        // The blank at the break would push the centred line off the middle.
        lines << rest.left(line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

void PaintEmphasis(QPainter& painter, const QStyleOptionViewItem& option, const QRect& used) {
    const bool selected = option.state & QStyle::State_Selected;
    const bool focused = option.state & QStyle::State_HasFocus;
    if (!selected && !focused && !(option.state & QStyle::State_MouseOver)) return;

    const QColor accent = option.palette.color(QPalette::Highlight);
    QColor fill = accent;
    fill.setAlpha(selected ? selectedAlpha : hoverAlpha);
    painter.setBrush(fill);
    painter.setPen(focused ? QPen(accent) : QPen(Qt::NoPen));
    // The inset of half a pixel puts the one-pixel outline on whole pixels, so antialiasing does
    // not smear it over two.
    painter.drawRoundedRect(QRectF(used).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
}

}  // namespace

QSize IconDelegate::cellSize(const QFont& font) {
    const QFontMetrics metrics(font);
    return {std::max(2 * pictureSide, labelChars * metrics.averageCharWidth()) + 2 * padding,
            pictureSide + labelLines * metrics.lineSpacing() + 3 * padding};
}

QRect IconDelegate::pictureRect(const QRect& cell) {
    return {cell.left() + (cell.width() - pictureSide) / 2, cell.top() + padding, pictureSide, pictureSide};
}

QRect IconDelegate::usedRect(const QRect& cell, const QString& text, const QFont& font) {
    const auto lines = static_cast<int>(WrapLabel(text, font, cell.width()).size());
    QRect used = cell;
    used.setBottom(LabelTop(cell) + lines * QFontMetrics(font).lineSpacing() + padding - 1);
    return used;
}

void IconDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const QString text = index.data().toString();

    // The view draws all its icons with one painter, so the font, pen and brush set here must not
    // reach the next one.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    PaintEmphasis(*painter, option, usedRect(option.rect, text, option.font));
    index.data(Qt::DecorationRole).value<QIcon>().paint(painter, pictureRect(option.rect));

    painter->setFont(option.font);
    painter->setPen(option.palette.color(QPalette::Text));
    QRect row(option.rect.left(), LabelTop(option.rect), option.rect.width(),
              option.fontMetrics.lineSpacing());
    for (const QString& line : WrapLabel(text, option.font, option.rect.width())) {
        painter->drawText(row, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, line);
        row.translate(0, row.height());
    }
    painter->restore();
}

QWidget* IconDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
    auto* editor = new QLineEdit(parent);
    editor->setAlignment(Qt::AlignHCenter);
    editor->setMaxLength(maxNameLength);
    editor->setAccessibleName("Icon text");
    return editor;
}

void IconDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    const int room = editor->parentWidget()->width();
    const int wanted = option.fontMetrics.horizontalAdvance(index.data().toString()) + pictureSide;
    // Capping the width at the parent's keeps room - width from going negative, which std::clamp
    // needs. In a viewport 200 wide, an editor 152 wide for a cell centred at 201 would start at
    // 125 and is moved back to 48.
    const int width = std::min(room, std::max(option.rect.width() + pictureSide, wanted));
    const int left = std::clamp(option.rect.center().x() - width / 2, 0, room - width);
    editor->setGeometry(left, LabelTop(option.rect) - padding, width, editor->sizeHint().height());
}

void IconDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
    auto* line = static_cast<QLineEdit*>(editor);
    // Typing sets the modified flag, so closing an untouched editor reports nothing. The flag is
    // cleared before the call, so a second commit of the same text is not reported again.
    if (!line->isModified() || !onRename) return;
    line->setModified(false);
    onRename(index, line->text());
}
