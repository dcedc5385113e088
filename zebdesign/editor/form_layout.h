#pragma once

#include <QRect>

#include "zebitems/model/view/view_item.h"

// A view's geometry as its designer sees it: in pixels, from the top left corner.

/// What is left free along a form's edges.
inline constexpr int formMargin = 8;
/// Between one control and the next.
inline constexpr int controlGap = 4;

/// The height of a control that holds one line of the default font.
int RowHeight();

QRect RectFromTop(const AItemViewItem& view, const AControlDefSubItem& control);
void PlaceFromTop(const AItemViewItem& view, AControlDefSubItem& control, const QRect& rect);

/// Every control keeps its distance from the top.
void ResizeForm(AItemViewItem& view, QSize size);
/// The smallest form that shows every control.
QSize ContentSize(const AItemViewItem& view);

/// The section box of a report that the control is or lies in, or null.
AControlDefSubItem* SectionOf(const AItemViewItem& view, const AControlDefSubItem& control);

/// Gives the top of a free line of that height below the controls of `section`, or with null below those that
/// are in none. The section and the form grow as far as they must.
int MakeRoomAtEnd(AItemViewItem& view, AControlDefSubItem* section, int height);
/// Makes the form `height` pixels higher at `top`, or lower when negative. What lies below moves.
void InsertRoom(AItemViewItem& view, int top, int height);
