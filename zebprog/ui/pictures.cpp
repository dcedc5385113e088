/*
 * Turns picture ids and file names into icons and bitmaps, falling back step by step until there
 * is something to show. For a file name the order is the picture file, its theme icon, the theme
 * icon for "default.ico" and last the file icon of the Qt style. Icons looked up by file name are
 * cached by path, and setting the theme empties that cache, because its entries may come from the
 * former theme.
 */
#include "zebprog/ui/pictures.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QStyle>

#include "zebprog/core/program.h"
#include "zebprog/ui/resources.h"

namespace {

constexpr QSize largestThemeIcon(128, 128);

/// Icons by the path that was tried for them. Emptied with the application, which icons must not outlive.
QHash<ZEBString, QIcon>& IconCache() {
    static QHash<ZEBString, QIcon> cache = [] {
        qAddPostRoutine([] { IconCache().clear(); });
        return QHash<ZEBString, QIcon>();
    }();
    return cache;
}

// An absolute name comes back unchanged from filePath(), so callers may pass full paths too.
ZEBString PathOf(const ZEBString& fileName) {
    const ZEBProgram* program = ZEBProgram::current();
    return program ? QDir(program->dataFolder).filePath(fileName) : fileName;
}

QIcon ThemeIcon(const ZEBString& name) {
    return QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : QIcon();
}

QIcon ThemeIconFor(const ZEBString& fileName) {
    const QFileInfo file(fileName);
    const IconFile* known = FindIconFile(file.fileName());
    // Without a table entry, "a.b.ico" asks the theme for "a.b": only the last suffix is cut off.
    return ThemeIcon(known ? known->themeIcon : file.completeBaseName());
}

QIcon OrDefault(QIcon icon) {
    if (icon.isNull()) icon = ThemeIconFor("default.ico");
    return icon.isNull() ? QApplication::style()->standardIcon(QStyle::SP_FileIcon) : icon;
}

/// Null unless the path names a picture that can be read.
QPixmap PictureFile(const ZEBString& path) {
    return QFileInfo(path).isFile() ? QPixmap(path) : QPixmap();
}

}  // namespace

void UseIconTheme(const ZEBString& name) {
    // Without a desktop, Qt does not look in the system's icon folders.
    QStringList folders = QIcon::themeSearchPaths();
    folders += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons",
                                         QStandardPaths::LocateDirectory);
    folders.removeDuplicates();
    QIcon::setThemeSearchPaths(folders);
    QIcon::setThemeName(name);
    IconCache().clear();
}

QIcon LoadPicture(int id) {
    const Picture* picture = FindPicture(id);
    return OrDefault(picture ? ThemeIcon(picture->themeIcon) : QIcon());
}

QIcon LoadIconFile(const ZEBString& fileName) {
    const ZEBString path = PathOf(fileName);
    QIcon& icon = IconCache()[path];
    // A new entry starts as a null icon. The file is decoded first because QIcon(path) is not null
    // even for a file that cannot be read.
    if (icon.isNull()) icon = PictureFile(path).isNull() ? OrDefault(ThemeIconFor(fileName)) : QIcon(path);
    return icon;
}

QPixmap LoadBitmapFile(const ZEBString& fileName) {
    const QPixmap bitmap = PictureFile(PathOf(fileName));
    return bitmap.isNull() ? LoadIconFile(fileName).pixmap(largestThemeIcon) : bitmap;
}
