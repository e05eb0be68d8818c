#include "app/IdleUpdates.h"

#include "app/ActionList.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {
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
} // namespace

IdleUpdates::IdleUpdates(QObject *application) : QObject(application)
{
    if (auto *dispatcher = QAbstractEventDispatcher::instance(application->thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &IdleUpdates::run);
    application->installEventFilter(new KeyTimeUpdate(this));
}

IdleUpdates *IdleUpdates::instance()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return nullptr;
    // One for the application, made with the first command list or hook and gone with it.
    auto *updates = application->findChild<IdleUpdates *>(QString(), Qt::FindDirectChildrenOnly);
    return updates ? updates : new IdleUpdates(application);
}

void IdleUpdates::add(QObject *owner, std::function<void()> hook)
{
    if (IdleUpdates *updates = instance())
        updates->m_hooks.append({owner, std::move(hook)});
}

void IdleUpdates::runNow()
{
    if (IdleUpdates *updates = instance())
        updates->run();
}

void IdleUpdates::addList(ActionList *list)
{
    m_lists.append(list);
}

void IdleUpdates::removeList(ActionList *list)
{
    m_lists.removeAll(list);
}

QList<ActionList *> IdleUpdates::lists() const
{
    QList<ActionList *> alive;
    for (const auto &list : m_lists)
        if (list)
            alive << list;
    return alive;
}

void IdleUpdates::run()
{
    if (m_running)
        return;
    m_running = true;
    ActionList::updateAllLists();
    for (qsizetype i = 0; i < m_hooks.size(); ++i) {
        if (m_hooks[i].owner)
            m_hooks[i].run();
    }
    m_hooks.removeIf([](const Hook &h) { return h.owner.isNull(); });
    m_running = false;
}
