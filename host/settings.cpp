#include "host/settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

ZEBString SettingsFileName() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tallybox/tallybox.ini";
}

Settings Settings::load(const ZEBString& fileName) {
    const QSettings file(fileName, QSettings::IniFormat);
    // A value with commas, such as the dial prefix "9,", is read as a list.
    const auto text = [&](const char* key, const ZEBString& fallback) {
        return file.value(key, fallback).toStringList().join(',');
    };

    Settings settings;
    settings.showToolBars = file.value("showToolBars", settings.showToolBars).toBool();
    settings.multiUser = file.value("multiUser", settings.multiUser).toBool();
    settings.printer = text("printer", settings.printer);
    settings.modemDevice = text("modemDevice", settings.modemDevice);
    settings.modemSettings = text("modemSettings", settings.modemSettings);
    settings.dialPrefix = text("dialPrefix", settings.dialPrefix);
    return settings;
}

void Settings::createIfMissing(const ZEBString& fileName) {
    // The program runs as well without the file, so a failure here is nothing to tell the user about.
    if (QFile::exists(fileName) || !QDir().mkpath(QFileInfo(fileName).path())) return;
    if (QFile::copy(":/tallybox.ini", fileName))
        QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner);
}
