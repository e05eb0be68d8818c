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

SingleInstance::SingleInstance(const QString &socketPath, QObject *parent)
    : QObject(parent), m_socketPath(socketPath)
{
    m_retry = new QTimer(this);
    m_retry->setSingleShot(true);
    m_retry->setInterval(200);
    connect(m_retry, &QTimer::timeout, this, &SingleInstance::deliverWaiting);
    m_socketGone = new QFileSystemWatcher(this);
    connect(m_socketGone, &QFileSystemWatcher::directoryChanged, this, [this]() {
        if (!QFileInfo::exists(m_socketPath))
            listen();
    });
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
    if (m_server)
        return true;
    const QString folder = QFileInfo(m_socketPath).path();
    if (!privateFolder(folder))
        return false;
    QLockFile lock(m_socketPath + QStringLiteral(".lock"));
    if (!lock.tryLock(3000))
        return false;
    {
        QLocalSocket probe;
        probe.connectToServer(m_socketPath);
        if (probe.waitForConnected(1000)) {
            probe.abort();
            // Another window takes the hand-overs; once its socket has gone, this one will.
            if (!m_socketGone->directories().contains(folder))
                m_socketGone->addPath(folder);
            return false;
        }
    }
    // Nobody answers on the socket: what is there was left by a program that ended.
    QLocalServer::removeServer(m_socketPath);
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_socketPath)) {
        delete server;
        return false;
    }
    m_server = server;
    if (!m_socketGone->directories().isEmpty())
        m_socketGone->removePaths(m_socketGone->directories());
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    return true;
}

void SingleInstance::stopListening()
{
    m_retry->stop();
    if (!m_socketGone->directories().isEmpty())
        m_socketGone->removePaths(m_socketGone->directories());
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
        if (!peerIsThisUser(socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_pending.append({socket, {}, {}, false});
        connect(socket, &QLocalSocket::readyRead, this, [this, socket]() { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket]() { forget(socket); });
        readFrom(socket);
    }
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
