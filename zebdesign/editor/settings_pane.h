#pragma once

#include <QScrollArea>

#include <functional>

#include "zebitems/model/function/name_lists.h"

class QFormLayout;
class QLineEdit;
class ZEBComboBox;

/// Fills a combo box whose handles are the values to choose from.
using ChoiceLoader = std::function<void(ZEBComboBox&)>;
ChoiceLoader Choices(NamedValues entries);

/// A column of labelled settings. Each hands its new value to its setter as soon as the user has given it,
/// and never otherwise.
class SettingsPane : public QScrollArea {
public:
    /// Whether other rows depend on a setting, so that all are made anew after it changes.
    enum class Affects { itself, others };

    /// `fill` adds the rows. `changed` is called after every setter.
    SettingsPane(std::function<void(SettingsPane&)> fill, std::function<void()> changed);

    /// Drops the rows. Call it before what they edit goes.
    void clear();
    /// Makes the rows anew, keeping the focus on the row of the same label.
    void refill();
    /// Hands over what is still being typed.
    void finishEditing();
    void focusFirstRow();

    void addHeading(const ZEBString& text);
    void addNote(const ZEBString& text);
    QLineEdit* addText(const ZEBString& label, const ZEBString& value,
                       std::function<void(const ZEBString&)> set);
    void addNumber(const ZEBString& label, int value, std::function<void(int)> set, int minimum = 0);
    /// A value that the list lacks is offered as its number.
    void addChoice(const ZEBString& label, const ChoiceLoader& load, int value, std::function<void(int)> set,
                   Affects affects = Affects::itself);
    void addFlag(const ZEBString& text, bool value, std::function<void(bool)> set,
                 Affects affects = Affects::itself);
    /// `run` answers whether it changed anything.
    void addButton(const ZEBString& label, const ZEBString& text, std::function<bool()> run);
    /// A row of the caller's making, which calls noteChange() itself.
    void addRow(const ZEBString& label, QWidget* editor);

    void noteChange(Affects affects = Affects::itself);

private:
    std::function<void(SettingsPane&)> fill_;
    std::function<void()> changed_;
    QFormLayout* rows_ = nullptr;
};
