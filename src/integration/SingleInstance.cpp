#include "integration/SingleInstance.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Header = "VYN-OPEN/1\n";
// More than enough for thousands of file names; anything longer is not ours.
constexpr quint32 MaxPayload = 4 * 1024 * 1024;
constexpr char Opened = 'A';
constexpr char Refused = 'R';

// The socket's folder must be this user's alone: nobody else may listen in our place or
// see which files are opened.
bool privateFolder(const QString &folder)
{
    QDir().mkpath(folder);
    struct stat info {};
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode)
        || info.st_uid != ::geteuid())
        return false;
    if ((info.st_mode & 077) != 0 && ::chmod(QFile::encodeName(folder).constData(), 0700) != 0)
        return false;
    return true;
}

// Whether the program at the other end runs as this user.
bool peerIsThisUser(QLocalSocket *socket)
{
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    return ::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0
        && credentials.uid == ::geteuid();
}

} // namespace

QString instanceSocketPath(const QProcessEnvironment &environment)
{
    QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    QString folder = !runtime.isEmpty() && QDir::isAbsolutePath(runtime)
        ? runtime + QStringLiteral("/vyn")
        : QDir::tempPath() + QStringLiteral("/vyn-%1").arg(::geteuid());
    QString display = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    if (display.isEmpty())
        display = environment.value(QStringLiteral("DISPLAY"));
    display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return QDir::cleanPath(folder) + QStringLiteral("/instance")
        + (display.isEmpty() ? QString() : QLatin1Char('-') + display);
}

QByteArray encodeHandOver(const QStringList &files)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << files;
    QByteArray message = Header;
    QDataStream length(&message, QIODevice::WriteOnly | QIODevice::Append);
    length << quint32(payload.size());
    return message + payload;
}

HandOverDecoding decodeHandOver(const QByteArray &received, QStringList *files)
{
    const qsizetype prefix = Header.size() + qsizetype(sizeof(quint32));
    if (received.size() < Header.size())
        return Header.startsWith(received) ? HandOverDecoding::Incomplete : HandOverDecoding::Invalid;
    if (!received.startsWith(Header))
        return HandOverDecoding::Invalid;
    if (received.size() < prefix)
        return HandOverDecoding::Incomplete;
    quint32 size = 0;
    QDataStream length(received.mid(Header.size(), sizeof(quint32)));
    length >> size;
    if (size > MaxPayload)
        return HandOverDecoding::Invalid;
    if (received.size() < prefix + qsizetype(size))
        return HandOverDecoding::Incomplete;
    if (received.size() > prefix + qsizetype(size))
        return HandOverDecoding::Invalid;
    QDataStream in(received.mid(prefix));
    in.setVersion(QDataStream::Qt_6_0);
    QStringList list;
    in >> list;
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return HandOverDecoding::Invalid;
    *files = list;
    return HandOverDecoding::Complete;
}

SingleInstance::SingleInstance(const QString &socketPath, const HandOverLimits &limits, QObject *parent)
    : QObject(parent), m_socketPath(socketPath), m_limits(limits)
{
    m_retry = new QTimer(this);
    m_retry->setSingleShot(true);
    m_retry->setInterval(200);
    connect(m_retry, &QTimer::timeout, this, &SingleInstance::deliverWaiting);
    m_relisten = new QTimer(this);
    m_relisten->setSingleShot(true);
    m_relisten->setInterval(m_limits.relistenMs);
    connect(m_relisten, &QTimer::timeout, this, &SingleInstance::checkSocket);
    m_socketGone = new QFileSystemWatcher(this);
    connect(m_socketGone, &QFileSystemWatcher::directoryChanged, this, &SingleInstance::checkSocket);
}

SingleInstance::~SingleInstance()
{
    stopListening();
}

bool SingleInstance::handOver(const QStringList &files, int timeoutMs)
{
    if (!privateFolder(QFileInfo(m_socketPath).path()))
        return false;
    QStringList absolute;
    for (const QString &file : files)
        absolute << (file.isEmpty() ? file : QDir::current().absoluteFilePath(file));

    QLocalSocket socket;
    {
        // Not while another start is deciding whether to take over the socket.
        QLockFile lock(m_socketPath + QStringLiteral(".lock"));
        if (!lock.tryLock(3000))
            return false;
        socket.connectToServer(m_socketPath);
        if (!socket.waitForConnected(1000))
            return false;
    }
    socket.write(encodeHandOver(absolute));
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The answer comes once the files are open; a window that closes meanwhile drops the
    // connection, and one that does not answer in time is left: the files open here.
    if (!socket.waitForReadyRead(timeoutMs)) {
        socket.abort();
        return false;
    }
    char answer = 0;
    socket.getChar(&answer);
    socket.abort();
    return answer == Opened;
}

bool SingleInstance::listen()
{
    m_wanted = true;
    m_relisten->stop();
    if (m_server && m_server->isListening() && QFileInfo::exists(m_socketPath))
        return true;
    const QString folder = QFileInfo(m_socketPath).path();
    if (!privateFolder(folder))
        return false;
    watchFolder(true);
    QLockFile lock(m_socketPath + QStringLiteral(".lock"));
    if (!lock.tryLock(3000)) {
        m_relisten->start();
        return false;
    }
    // This one's socket was removed, or closed after an error (which removes it). While the
    // lock is held no other program makes one, so closing the old server removes nobody's.
    delete std::exchange(m_server, nullptr);
    {
        QLocalSocket probe;
        probe.connectToServer(m_socketPath);
        if (probe.waitForConnected(1000)) {
            probe.abort();
            // Another window takes the hand-overs; once its socket has gone, this one will.
            return false;
        }
        // Only a socket that nobody listens on is replaced; other failures (no file
        // descriptor left, say) pass, and the socket is tried again later.
        if (probe.error() != QLocalSocket::ServerNotFoundError && probe.error() != QLocalSocket::ConnectionRefusedError) {
            m_relisten->start();
            return false;
        }
    }
    // Nobody answers on the socket: what is there was left by a program that ended.
    QLocalServer::removeServer(m_socketPath);
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_socketPath)) {
        delete server;
        m_relisten->start();
        return false;
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    return true;
}

void SingleInstance::checkSocket()
{
    if (!m_wanted)
        return;
    // In place: this one's listening socket, or another window's that takes the hand-overs.
    const bool present = QFileInfo::exists(m_socketPath);
    if (m_server ? m_server->isListening() && present : present)
        return;
    listen();
}

void SingleInstance::watchFolder(bool watch)
{
    const QString folder = QFileInfo(m_socketPath).path();
    if (watch && !m_socketGone->directories().contains(folder))
        m_socketGone->addPath(folder);
    else if (!watch && !m_socketGone->directories().isEmpty())
        m_socketGone->removePaths(m_socketGone->directories());
}

void SingleInstance::stopListening()
{
    m_wanted = false;
    m_retry->stop();
    m_relisten->stop();
    watchFolder(false);
    const QList<Pending> waiting = std::exchange(m_pending, {});
    for (const Pending &pending : waiting) {
        pending.socket->disconnect(this);
        pending.socket->abort();
        pending.socket->deleteLater();
    }
    if (m_server) {
        m_server->close(); // removes the socket file
        delete m_server;
        m_server = nullptr;
    }
}

bool SingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

void SingleInstance::acceptConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // Only this user's programs, and only so many at once: each holds a file descriptor.
        if (m_pending.size() >= m_limits.maxWaiting || !peerIsThisUser(socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setParent(this); // outlives a server that is made again
        m_pending.append({socket, {}, {}, false});
        connect(socket, &QLocalSocket::readyRead, this, [this, socket]() { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket]() { forget(socket); });
        QTimer::singleShot(m_limits.requestTimeoutMs, socket, [this, socket]() { dropIfIncomplete(socket); });
        readFrom(socket);
    }
}

void SingleInstance::dropIfIncomplete(QLocalSocket *socket)
{
    const bool incomplete = std::any_of(m_pending.cbegin(), m_pending.cend(), [socket](const Pending &pending) {
        return pending.socket == socket && !pending.complete;
    });
    if (!incomplete)
        return;
    socket->disconnect(this);
    socket->abort();
    forget(socket);
}

void SingleInstance::readFrom(QLocalSocket *socket)
{
    for (Pending &pending : m_pending) {
        if (pending.socket != socket || pending.complete)
            continue;
        pending.received += socket->readAll();
        switch (decodeHandOver(pending.received, &pending.files)) {
        case HandOverDecoding::Incomplete:
            return;
        case HandOverDecoding::Invalid:
            socket->abort(); // forgotten through its disconnection
            return;
        case HandOverDecoding::Complete:
            pending.complete = true;
            pending.received.clear();
            deliverWaiting();
            return;
        }
    }
}

void SingleInstance::forget(QLocalSocket *socket)
{
    m_pending.removeIf([socket](const Pending &pending) { return pending.socket == socket; });
    socket->deleteLater();
}

void SingleInstance::deliverWaiting()
{
    // Opening files may show a message, whose event loop must not start a second delivery.
    if (m_delivering) {
        m_retry->start();
        return;
    }
    m_delivering = true;
    for (;;) {
        const auto next = std::find_if(m_pending.cbegin(), m_pending.cend(),
                                       [](const Pending &pending) { return pending.complete; });
        if (next == m_pending.cend())
            break;
        const QPointer<QLocalSocket> socket = next->socket;
        const Answer answer = m_receiver ? m_receiver(next->files) : Answer::Later;
        if (answer == Answer::Later) {
            m_retry->start();
            break;
        }
        // The list may have changed while the files were opened.
        const auto done = std::find_if(m_pending.cbegin(), m_pending.cend(),
                                       [&socket](const Pending &pending) { return pending.socket == socket; });
        if (!socket || done == m_pending.cend())
            continue;
        m_pending.erase(done);
        socket->disconnect(this);
        socket->putChar(answer == Answer::Opened ? Opened : Refused);
        socket->flush();
        socket->disconnectFromServer();
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
    m_delivering = false;
}
