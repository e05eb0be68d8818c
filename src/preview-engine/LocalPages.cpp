#include "preview-engine/LocalPages.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStringDecoder>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace LocalPages {
namespace {
const QByteArray kScheme = QByteArrayLiteral("vyn-file");

bool isPageUrl(const QUrl &url)
{
    return url.scheme() == QLatin1String(kScheme);
}

// A host name of the file's own: 128 bits of a hash of its path, under one domain for all
// files (the engine starts a page of another site in a process of its own, and fails when
// such a page is closed).
QString originKey(const QString &path)
{
    return QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32)) + QStringLiteral(".pliki.vyn");
}

// Whether a text file would be read as UTF-8 by a browser that opens it from the disk:
// its start is UTF-8 and names no character set of its own (in the place a page must
// name it). A browser guesses the code page of other text; the engine does that too,
// but never guesses UTF-8 for anything that is not a file:// address.
bool readAsUtf8(QFile &file)
{
    const QByteArray start = file.peek(64 * 1024);
    if (start.left(1024).toLower().contains("charset"))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)utf8.decode(start);
    return !utf8.hasError();
}

// A request made by the user (no initiator) or by a local page.
bool fromLocalPage(const QUrl &initiator)
{
    return initiator.isEmpty() || isPageUrl(initiator);
}
} // namespace

void prepareEngine()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    QWebEngineUrlScheme scheme(kScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // A secure context, as a file opened from the disk is; remote resources still load.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
    // The engine takes every response of a scheme of its own for the page's own, so a
    // local picture drawn on a canvas would leave it readable; scripts read no canvas back.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.append(" --disable-reading-from-canvas").trimmed());
}

void install(QWebEngineProfile *profile)
{
    profile->installUrlSchemeHandler(kScheme, new FileServer(profile));
    profile->setUrlRequestInterceptor(new RequestRules(profile));
}

QUrl pageUrl(const QUrl &url)
{
    if (!url.isLocalFile())
        return url;
    QUrl page(url);
    page.setScheme(QString::fromLatin1(kScheme));
    page.setHost(originKey(url.path(QUrl::FullyDecoded)));
    return page;
}

QUrl fileUrl(const QUrl &url)
{
    if (!isPageUrl(url))
        return url;
    QUrl file = QUrl::fromLocalFile(url.path(QUrl::FullyDecoded));
    file.setQuery(url.query(QUrl::FullyEncoded), QUrl::StrictMode);
    file.setFragment(url.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
    return file;
}

void FileServer::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QUrl url = job->requestUrl();
    const QString path = url.path(QUrl::FullyDecoded);
    // Files only (a folder's listing is nothing a preview needs), each under its own origin
    // (RequestRules redirects a request to it).
    const QFileInfo info(path);
    if (url.host() != originKey(path) || !info.isFile()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto *file = new QFile(path, job);
    if (!file->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    QByteArray contentType = type.name().toLatin1();
    if (type.inherits(QStringLiteral("text/plain")) && readAsUtf8(*file))
        contentType += ";charset=utf-8";
    job->reply(contentType, file);
}

void RequestRules::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const QUrl url = info.requestUrl();
    // Local pages are served under their own scheme; a file:// address would make a page
    // of the engine's own rules, where every local file is one origin.
    if (url.isLocalFile()) {
        info.block(true);
        return;
    }
    if (!isPageUrl(url))
        return;
    const QString path = url.path(QUrl::FullyDecoded);
    bool allowed = fromLocalPage(info.initiator());
    switch (info.resourceType()) {
    case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
        // The user's own preview, back and forward, or a local page's link.
        break;
    case QWebEngineUrlRequestInfo::ResourceTypeXhr:
    case QWebEngineUrlRequestInfo::ResourceTypeWorker:
    case QWebEngineUrlRequestInfo::ResourceTypeSharedWorker:
    case QWebEngineUrlRequestInfo::ResourceTypeServiceWorker:
        allowed = false;
        break;
    case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
        // A style sheet's rules are open to the page's scripts: only style sheet files are
        // taken, as a browser takes only those from another origin.
        allowed = allowed && isPageUrl(info.firstPartyUrl())
                  && QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).inherits(QStringLiteral("text/css"));
        break;
    default:
        allowed = allowed && isPageUrl(info.firstPartyUrl());
        break;
    }
    if (!allowed)
        info.block(true);
    else if (url.host() != originKey(path))
        info.redirect(pageUrl(QUrl::fromLocalFile(path)));
}

} // namespace LocalPages
