#include "app/ActionList.h"

#include "dialogs/Icons.h"
#include "dialogs/Prompts.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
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

// Before Qt matches a pressed key against the shortcuts it asks the focused widget whether
// it wants the key itself (ShortcutOverride). The commands that the key invokes are brought
// up to date at that moment, so that the idle update not having run yet after an edit in
// the same burst of events cannot leave the key's command disabled. The event travels from
// the focused widget up to the window; its rules run once, at the first stop.
class KeyTimeUpdate final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            if (event != m_updatedFor) {
                m_updatedFor = event;
                const auto *key = static_cast<const QKeyEvent *>(event);
                ActionList::updateActionsForKey(
                    QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
            }
            break;
        // Each key ends in one of these; the next ShortcutOverride is a new key even where
        // it reuses the memory of the last one.
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
            m_updatedFor = nullptr;
            break;
        default:
            break;
        }
        return false;
    }

private:
    const QEvent *m_updatedFor = nullptr;
};

void ensureUpdateHooks()
{
    static bool connected = false;
    if (connected || !QCoreApplication::instance())
        return;
    if (auto *dispatcher = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread())) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, qApp, &runHooks);
        qApp->installEventFilter(new KeyTimeUpdate(qApp));
        connected = true;
    }
}
} // namespace

ActionList::ActionList(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
    allLists().append(this);
    ensureUpdateHooks();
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

void ActionList::updateActionsForKey(QKeyCombination key)
{
    for (const auto &list : allLists()) {
        if (!list)
            continue;
        for (QAction *action : list->m_ordered) {
            const QList<QKeySequence> shortcuts = action->shortcuts();
            const bool invoked = std::any_of(shortcuts.cbegin(), shortcuts.cend(), [key](const QKeySequence &shortcut) {
                return shortcut.count() == 1 && shortcut[0] == key;
            });
            if (invoked)
                list->updateAction(action);
        }
    }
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
    ensureUpdateHooks();
    hooks().append({owner, std::move(hook)});
}

void IdleHooks::runNow()
{
    runHooks();
}
