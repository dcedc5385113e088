#pragma once

#include <QIcon>
#include <QPixmap>

#include "zebprog/core/text.h"

// For the user-interface thread. None of these gives a blank picture: what cannot be found shows
// "default.ico".

/// Takes pictures from the freedesktop icon theme `name`, whatever the desktop has set.
void UseIconTheme(const ZEBString& name);

/// The picture resource `id`.
QIcon LoadPicture(int id);

/// The picture in the file of that path, or of that name in the data folder; else the theme icon that the
/// host's table gives for the name; else, for "x.ico", the theme icon x. Asking again is cheap.
QIcon LoadIconFile(const ZEBString& fileName);
/// The same as a bitmap: a file at its own size, a theme icon at its largest.
QPixmap LoadBitmapFile(const ZEBString& fileName);
