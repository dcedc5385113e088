#pragma once

#include <QIcon>

#include "zebitems/model/folder/folder.h"

class AFolderWindow;
class QWidget;

/// Whether a find window starts empty or from the values of the icon's record.
enum class FindStart { empty, fromTemplate };

/// An icon that can be opened. It is a plain value that refers to no window, and no window refers to it, so
/// either may go first. A temporary one is `AFolderIcon(IconData::forFolder(name, number))`.
class AFolderIcon : public IconData {
public:
    explicit AFolderIcon(IconData values, IconRef storedAs = {})
        : IconData(std::move(values)), ref_(storedAs) {}

    /// Where it is stored; all 0 for a temporary icon.
    IconRef ref() const { return ref_; }
    QIcon picture() const;

    // `container` is the widget in which the icon was opened, or null.

    /// Opens the icon's folder, or brings its open window forward. With a `filterType` the window shows only
    /// the icons for that type. RC_REFUSED, after a message, for a template; RC_NOT_LOADED without a folder.
    ResultCode showFolder(QWidget* container, RecType filterType = 0) const;
    /// Shows the icon's record, or a new one when it names none, and waits for the window to close. Saving
    /// the record gives the stored icon its title and number. RC_NOT_LOADED when the record is missing.
    ResultCode showItem(QWidget* container) const;
    /// Runs a find window for the icon's type.
    ResultCode findItem(FindStart start) const;
    /// Lets the user edit these values. RC_USER_CANCELED leaves them as they were; storing is the caller's.
    ResultCode showSettings(QWidget* container);

private:
    IconRef ref_;
};

// Each opens a built-in folder through its icon in the main window; null when there is no such icon.
AFolderWindow* ShowFolderOfMainWindow(RecNum folderNum);
AFolderWindow* ShowTemplateFolder();
AFolderWindow* ShowFindItemFolder();
