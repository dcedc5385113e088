/*
 * Drives a folder window by the names of its icons: a name is looked up among the shown items,
 * turned into a point inside the icon's picture and clicked there with simulated mouse events.
 */
#pragma once

#include "tests/support/desktop_fixture.h"

inline QStringList ShownNames(const AFolderWindow& window) {
    QStringList names;
    for (int row = 0; row < window.container()->count(); ++row)
        names << window.container()->item(row)->text();
    return names;
}

// Takes the first match when two icons share a name. An unknown name gives index -1, for which a
// null item ends in an exception that names the icon.
inline IconItem& Shown(const AFolderWindow& window, const ZEBString& name) {
    IconItem* shown = window.container()->item(static_cast<int>(ShownNames(window).indexOf(name)));
    if (!shown) throw std::runtime_error("The window shows no icon " + name.toStdString());
    return *shown;
}

/// The middle of an icon's picture, in the container's viewport.
inline QPoint PointOn(const AFolderWindow& window, const ZEBString& name) {
    return IconDelegate::pictureRect(window.container()->visualRect(Shown(window, name).index())).center();
}

inline void Select(AFolderWindow& window, const ZEBString& name) {
    QTest::mouseClick(window.container()->viewport(), Qt::LeftButton, {}, PointOn(window, name));
}

inline void Open(AFolderWindow& window, const ZEBString& name) {
    Select(window, name);
    QTest::mouseDClick(window.container()->viewport(), Qt::LeftButton, {}, PointOn(window, name));
    Settle();
}

// Finds the new window under the icon's name, and throws if it is no folder window.
inline AFolderWindow& OpenFolder(AFolderWindow& window, const ZEBString& name) {
    Open(window, name);
    auto* opened = dynamic_cast<AFolderWindow*>(OpenWindow(name));
    if (!opened) throw std::runtime_error("No folder window opened for " + name.toStdString());
    return *opened;
}
