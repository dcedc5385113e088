#include "zebprog/ui/menu.h"

#include "zebprog/core/check.h"
#include "zebprog/ui/control.h"
#include "zebprog/ui/frame_window.h"
#include "zebprog/ui/pictures.h"

ZEBMenu::ZEBMenu(int id, QWidget* target, QWidget* parent) : QMenu(parent), id_(id), target_(target) {
    menuAction()->setData(id);
    connect(this, &QMenu::aboutToShow, this, [this] {
        if (ZEBFrameWindow* frame = ZEBFrameWindow::of(target_)) frame->menuAboutToShow(*this);
    });
}

std::unique_ptr<ZEBMenu> ZEBMenu::load(int id, QWidget* target) {
    auto menu = std::make_unique<ZEBMenu>(id, target);
    const auto* items = FindMenu(id);
    if (Check(items, "Menu != NULL", "There is no such menu resource")) menu->addItems(*items);
    return menu;
}

void ZEBMenu::addItems(const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        if (item.isSubmenu || !item.items.empty()) {
            auto* submenu = new ZEBMenu(item.id, target_, this);
            submenu->setTitle(item.text);
            submenu->addItems(item.items);
            addMenu(submenu);
        } else if (item.text.isEmpty()) {
            addSeparator();
        } else {
            QAction* action = addCommand(item.id, item.text);
            action->setShortcut(QKeySequence(item.shortcut));
            if (FindPicture(item.id)) action->setIcon(LoadPicture(item.id));
        }
    }
}

QAction* ZEBMenu::addItem(CommandId id, const ZEBString& text) {
    return addCommand(id, ZEBString(text).replace('&', "&&"));
}

QAction* ZEBMenu::addCommand(CommandId id, const ZEBString& markedText) {
    QAction* action = addAction(markedText);
    action->setData(id);
    connect(action, &QAction::triggered, this, [target = target_, id] { SendCommand(target, id); });
    return action;
}

QAction* ZEBMenu::findItem(CommandId id) const {
    return FindMenuItem(*this, id);
}

void ZEBMenu::removeItem(CommandId id) {
    RemoveMenuItems(*this, [id](CommandId item) { return item == id; });
}

ZEBString ZEBMenu::itemText(const QAction& item) {
    return WithoutMnemonic(item.text());
}

void RemoveMenuItems(QWidget& menu, const std::function<bool(CommandId)>& unwanted) {
    for (QAction* action : menu.actions()) {
        if (QMenu* submenu = action->menu()) {
            if (submenu->isEmpty()) continue;
            RemoveMenuItems(*submenu, unwanted);
            if (submenu->isEmpty()) delete submenu;
        } else if (!action->isSeparator() && unwanted(action->data().toInt())) {
            delete action;
        }
    }
}

QAction* FindMenuItem(const QWidget& menu, CommandId id) {
    for (QAction* action : menu.actions()) {
        if (action->data() == id) return action;
        if (QAction* found = action->menu() ? FindMenuItem(*action->menu(), id) : nullptr) return found;
    }
    return nullptr;
}
