#pragma once

#include <QMenu>
#include <QPointer>

#include <memory>

#include "zebprog/ui/resources.h"

/// A menu whose items send their ids, as commands, to a target.
class ZEBMenu : public QMenu {
public:
    ZEBMenu(int id, QWidget* target, QWidget* parent = nullptr);

    /// Menu resource `id` as a pop-up menu; show it with exec(). A missing one fails a check and is empty.
    static std::unique_ptr<ZEBMenu> load(int id, QWidget* target);

    int id() const { return id_; }
    void addItems(const std::vector<MenuItem>& items);
    /// Appends an item that shows `text` as it is, "&" included.
    QAction* addItem(CommandId id, const ZEBString& text);
    /// The item here or in a submenu, or null.
    QAction* findItem(CommandId id) const;
    void removeItem(CommandId id);
    /// What addItem() was given; for an item of a resource, its text without the "&".
    static ZEBString itemText(const QAction& item);

private:
    QAction* addCommand(CommandId id, const ZEBString& markedText);

    int id_;
    QPointer<QWidget> target_;
};

/// Removes the commands that `unwanted` picks from a menu or menu bar, and the submenus left empty by that.
void RemoveMenuItems(QWidget& menu, const std::function<bool(CommandId)>& unwanted);
/// The item with the id among those of a menu or menu bar, at any depth; or null.
QAction* FindMenuItem(const QWidget& menu, CommandId id);
