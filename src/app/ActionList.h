#pragma once
// Named commands with idle-time enable rules.
//
// Every command is a QAction whose objectName is its name. Its enable rule runs when the
// event loop is about to wait (once per burst of events), right before a menu holding it
// opens, when its key is pressed (before Qt matches the key to a shortcut), and right before
// it executes: a disabled command never runs, from a menu, a button or a shortcut. An
// update pass changes nothing that is already as it should be, so it never wakes the event
// loop again: at rest nothing runs.

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <functional>

struct ActionSpec {
    QString name;                     // objectName, the command's name
    QString caption;                  // with "&" accelerator marks
    QString hint;                     // tool tip and status tip
    QList<QKeySequence> shortcuts;
    QString icon;                     // own SVG base name or freedesktop icon name
    QString category;
    bool checkable = false;
};

class ActionList : public QObject {
    Q_OBJECT
public:
    explicit ActionList(const QString &name, QObject *parent = nullptr);
    ~ActionList() override;

    QAction *defineAction(const ActionSpec &spec, std::function<void()> execute,
                          std::function<bool()> enabled = {});
    QAction *action(const QString &name) const { return m_actions.value(name); }
    QList<QAction *> actions() const { return m_ordered; }
    // Runs the enable rule of every command.
    void updateAll();
    // Runs the enable rule of one command; true when it is enabled afterwards.
    bool updateAction(QAction *action);
    // Runs the enable rules of the commands of every list that the key invokes.
    static void updateActionsForKey(QKeyCombination key);
    // Whether an action of any list uses the key as a shortcut.
    static bool anyClaimsKey(const QKeySequence &key);
    // Runs the enable rules of every list (what happens at idle time).
    static void updateAllLists();

private:
    QHash<QString, QAction *> m_actions;
    QList<QAction *> m_ordered;
    QHash<QAction *, std::function<bool()>> m_rules;
};
