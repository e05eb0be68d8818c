#include "app/ActionList.h"

#include "app/Icons.h"
#include "app/Prompts.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointer>
#include <exception>

namespace {
QList<QPointer<ActionList>> &allLists()
{
    static QList<QPointer<ActionList>> lists;
    return lists;
}

struct Hook {
    QPointer<QObject> owner;
    std::function<void()> run;
};

QList<Hook> &hooks()
{
    static QList<Hook> list;
    return list;
}

bool running = false;

void runHooks()
{
    if (running)
        return;
    running = true;
    ActionList::updateAllLists();
    auto &list = hooks();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].owner)
            list[i].run();
    }
    list.removeIf([](const Hook &h) { return h.owner.isNull(); });
    running = false;
}

void ensureDispatcherHook()
{
    static bool connected = false;
    if (connected || !QCoreApplication::instance())
        return;
    if (auto *dispatcher = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread())) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, qApp, &runHooks);
        connected = true;
    }
}
} // namespace

ActionList::ActionList(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
    allLists().append(this);
    ensureDispatcherHook();
}

ActionList::~ActionList()
{
    allLists().removeAll(this);
}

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
    if (enabled)
        m_rules.insert(action, enabled);

    connect(action, &QAction::triggered, this, [this, action, execute]() {
        if (!updateAction(action))
            return;
        try {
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
    for (const auto &list : allLists())
        if (list)
            list->updateAll();
}

bool ActionList::anyClaimsKey(const QKeySequence &key)
{
    if (key.isEmpty())
        return false;
    for (const auto &list : allLists()) {
        if (!list)
            continue;
        for (QAction *action : list->m_ordered)
            for (const QKeySequence &shortcut : action->shortcuts())
                if (shortcut.matches(key) == QKeySequence::ExactMatch)
                    return true;
    }
    return false;
}

void IdleHooks::add(QObject *owner, std::function<void()> hook)
{
    ensureDispatcherHook();
    hooks().append({owner, std::move(hook)});
}

void IdleHooks::runNow()
{
    runHooks();
}
