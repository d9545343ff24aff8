#pragma once

#include <QApplication>
#include <QList>
#include <QMenu>

// The native (widget) menus on screen, as the platform menus open them.
inline QList<QMenu*> shownMenus()
{
    QList<QMenu*> menus;
    const QList<QWidget*> widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        auto* menu = qobject_cast<QMenu*>(widget);
        if (menu != nullptr && menu->isVisible())
            menus.append(menu);
    }
    return menus;
}
