#pragma once
// Calls the registered functions when the event loop is about to wait, at most once per
// burst of events: the commands' enable rules of every ActionList first, then the hooks (the
// status bar, the caption). Also brings a key's commands up to date before Qt matches the key
// to a shortcut. One object for the application, a child of it.

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class ActionList;

class IdleUpdates : public QObject {
    Q_OBJECT
public:
    static IdleUpdates *instance();

    // Runs hook at idle time while owner exists.
    static void add(QObject *owner, std::function<void()> hook);
    // Runs the idle updates now (tests, and before a measurement).
    static void runNow();

    void addList(ActionList *list);
    void removeList(ActionList *list);
    QList<ActionList *> lists() const;

private:
    explicit IdleUpdates(QObject *application);
    void run();

    struct Hook {
        QPointer<QObject> owner;
        std::function<void()> run;
    };
    QList<QPointer<ActionList>> m_lists;
    QList<Hook> m_hooks;
    bool m_running = false;
};
