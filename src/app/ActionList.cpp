/*
 * Ties each QAction to a function to run and an optional rule that decides whether it is enabled.
 * A list enters the IdleUpdates registry when built and leaves it when destroyed, and the static
 * calls walk that registry to reach the lists. Idle passes, key presses and triggers evaluate the
 * same rules; a trigger does so again because the state may have changed since the last pass.
 */
#include "app/ActionList.h"

#include "app/IdleUpdates.h"
#include "dialogs/Icons.h"
#include "dialogs/Prompts.h"

#include <QApplication>
#include <algorithm>
#include <exception>

ActionList::ActionList(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
    if (IdleUpdates *updates = IdleUpdates::instance())
        updates->addList(this);
}

ActionList::~ActionList()
{
    // Asks for the instance again instead of keeping a pointer, since it may be gone by now.
    if (IdleUpdates *updates = IdleUpdates::instance())
        updates->removeList(this);
}

namespace {
// Without an IdleUpdates instance the result is empty, so the static calls do nothing.
QList<ActionList *> allLists()
{
    IdleUpdates *updates = IdleUpdates::instance();
    return updates ? updates->lists() : QList<ActionList *>();
}
} // namespace

// The list owns the action as its parent. Names must be unique: a repeated one replaces the
// earlier entry in m_actions, while both stay in m_ordered.
QAction *ActionList::defineAction(const ActionSpec &spec, std::function<void()> execute,
                                  std::function<bool()> enabled)
{
    auto *action = new QAction(spec.caption, this);
    action->setObjectName(spec.name);
    if (!spec.hint.isEmpty()) {
        action->setToolTip(spec.hint);
        action->setStatusTip(spec.hint);
    } else {
        // Without a hint a button shows its caption without the accelerator mark.
        QString plain = spec.caption;
        // remove() edits in place, hence the copy: "Zapi&sz" becomes "Zapisz".
        action->setToolTip(plain.remove(QLatin1Char('&')));
    }
    action->setShortcuts(spec.shortcuts);
    action->setShortcutContext(Qt::WindowShortcut);
    if (!spec.icon.isEmpty())
        action->setIcon(vynIcon(spec.icon));
    action->setCheckable(spec.checkable);
    action->setProperty("category", spec.category);
    m_actions.insert(spec.name, action);
    m_ordered.append(action);
    // Calling an empty std::function throws, so only real rules are stored; an action without one
    // keeps the enabled state it was given.
    if (enabled)
        m_rules.insert(action, enabled);

    connect(action, &QAction::triggered, this, [this, action, execute]() {
        if (!updateAction(action))
            return;
        try {
            // An exception must not unwind through Qt's event handling, so one derived from
            // std::exception ends here as a message.
            execute();
        } catch (const std::exception &error) {
            prompts().tell(QApplication::activeWindow(), QStringLiteral("Vyn"),
                           QString::fromUtf8(error.what()), QMessageBox::Critical);
        }
    });
    return action;
}

bool ActionList::updateAction(QAction *action)
{
    const auto rule = m_rules.constFind(action);
    if (rule != m_rules.constEnd())
        action->setEnabled((*rule)());
    return action->isEnabled();
}

void ActionList::updateAll()
{
    for (auto it = m_rules.constBegin(); it != m_rules.constEnd(); ++it)
        it.key()->setEnabled(it.value()());
}

void ActionList::updateAllLists()
{
    for (ActionList *list : allLists())
        list->updateAll();
}

void ActionList::updateActionsForKey(QKeyCombination key)
{
    for (ActionList *list : allLists()) {
        for (QAction *action : list->m_ordered) {
            const QList<QKeySequence> shortcuts = action->shortcuts();
            const bool invoked = std::any_of(shortcuts.cbegin(), shortcuts.cend(), [key](const QKeySequence &shortcut) {
                // A shortcut of several keys has a count above 1 and is passed over, as one key
                // press cannot complete it.
                return shortcut.count() == 1 && shortcut[0] == key;
            });
            if (invoked)
                list->updateAction(action);
        }
    }
}

// Disabled actions claim their keys too, and the first key of a longer shortcut is no exact match.
bool ActionList::anyClaimsKey(const QKeySequence &key)
{
    if (key.isEmpty())
        return false;
    for (ActionList *list : allLists()) {
        for (QAction *action : list->m_ordered)
            for (const QKeySequence &shortcut : action->shortcuts())
                if (shortcut.matches(key) == QKeySequence::ExactMatch)
                    return true;
    }
    return false;
}
