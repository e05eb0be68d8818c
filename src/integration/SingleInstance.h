#pragma once
// One Vyn window per user and display: a program started while Vyn runs hands its files to
// the running window over a local socket and ends; with no window running it starts
// normally and becomes the one that later starts hand their files to.
//
// A hand-over counts only when the running window has opened the files and said so. A
// window that is closing refuses, and one that does not answer in time (busy, or gone)
// is given up on: the new program then opens the files itself, so none is lost.
//
// The running window holds only a few connections at a time, each only until its request
// is in or a few seconds have passed, so that idle connections cannot use up the
// process's file descriptors; and it makes its socket again whenever the socket goes.

#include <QObject>
#include <QProcessEnvironment>
#include <QStringList>
#include <functional>

class QFileSystemWatcher;
class QLocalServer;
class QLocalSocket;
class QTimer;

// The socket of this user on this display: $XDG_RUNTIME_DIR/vyn/instance[-display] (an
// unset or relative XDG_RUNTIME_DIR means a vyn-<uid> folder in the temporary folder).
QString instanceSocketPath(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// The request on the wire: a header line, the length, and the file names.
QByteArray encodeHandOver(const QStringList &files);
enum class HandOverDecoding { Incomplete, Complete, Invalid };
HandOverDecoding decodeHandOver(const QByteArray &received, QStringList *files);

struct HandOverLimits {
    int requestTimeoutMs = 5000; // a connection must send its whole request within this time
    int maxWaiting = 32;         // connections held at once; more are closed at once
    int relistenMs = 1000;       // a socket that could not be made again is tried this often
};

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Answer { Opened, Later, Refused };

    explicit SingleInstance(const QString &socketPath, const HandOverLimits &limits = {}, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Gives the files (made absolute against the current folder) to a running window;
    // true when it has opened them. False when none runs, it refused or it did not answer
    // within the time allowed.
    bool handOver(const QStringList &files, int timeoutMs = 10000);

    // Starts taking hand-overs. While another program takes them, tries again when that
    // one's socket goes away, so that it takes over when that one ends. A socket left behind by a program that
    // ended without cleaning up is replaced. Its own socket, once removed or closed after
    // an error, is made again.
    bool listen();
    // Takes no more hand-overs (and stops trying to); those waiting are dropped, so their
    // programs start normally.
    void stopListening();
    bool isListening() const;

    // What becomes of handed-over files: opened now, later (asked again shortly), or
    // refused. Until it is set, every hand-over waits.
    void setReceiver(std::function<Answer(const QStringList &)> receiver) { m_receiver = std::move(receiver); }

private:
    struct Pending {
        QLocalSocket *socket;
        QByteArray received;
        QStringList files;
        bool complete = false;
    };
    void acceptConnection();
    void readFrom(QLocalSocket *socket);
    void dropIfIncomplete(QLocalSocket *socket);
    void forget(QLocalSocket *socket);
    void deliverWaiting();
    void checkSocket();
    void watchFolder(bool watch);

    QString m_socketPath;
    HandOverLimits m_limits;
    QLocalServer *m_server = nullptr;
    bool m_wanted = false;           // listen() was called, stopListening() not since
    QTimer *m_retry = nullptr;       // delivers waiting hand-overs again
    QTimer *m_relisten = nullptr;    // makes the socket again after that failed
    QFileSystemWatcher *m_socketGone = nullptr; // watches the socket's folder: this one's socket or the other window's goes
    QList<Pending> m_pending; // in the order of arrival
    bool m_delivering = false;
    std::function<Answer(const QStringList &)> m_receiver;
};
