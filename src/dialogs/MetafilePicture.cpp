/*
 * Recognises metafiles by their first bytes and has a helper process turn them into SVG, which is
 * collected from its standard output. metafileAsSvg checks the head with looksLikeMetafile before
 * it starts anything. Callers must keep apart nullopt, which also stands for a file that could not
 * be opened, and an empty array, which means the conversion failed.
 */
#include "dialogs/MetafilePicture.h"

#include "encoding/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtEndian>

namespace {

// How long a conversion may take before the helper is stopped.
constexpr int ConversionMilliseconds = 5000;

// Does no bounds check: the caller must have made sure that at + 2 bytes are there.
quint16 wordAt(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 doubleWordAt(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

bool looksLikeMetafile(const QByteArray &head)
{
    // The size test comes first because the signature occupies bytes 40 to 43.
    if (head.size() >= 44 && doubleWordAt(head, 0) == 1 && head.mid(40, 4) == " EMF")
        return true;
    if (head.size() >= 4 && doubleWordAt(head, 0) == 0x9AC6CDD7u) // placeable WMF
        return true;
    // A plain WMF header: memory or disk metafile, nine words long, version 1 or 3.
    return head.size() >= 18 && (wordAt(head, 0) == 1 || wordAt(head, 0) == 2) && wordAt(head, 2) == 9
        && (wordAt(head, 4) == 0x0100 || wordAt(head, 4) == 0x0300);
}

std::optional<QByteArray> metafileAsSvg(const QString &fileName)
{
    QFile file;
    if (!openRegularFile(fileName, file).isEmpty() || !looksLikeMetafile(file.read(44)))
        return std::nullopt;
    file.close();

    const QString helper = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("vyn-metafile"));
    if (!QFileInfo(helper).isExecutable())
        return QByteArray();
    QProcess conversion;
    conversion.setProcessChannelMode(QProcess::SeparateChannels);
    conversion.setStandardInputFile(QProcess::nullDevice());
    conversion.setStandardErrorFile(QProcess::nullDevice());
    conversion.start(helper, {fileName});
    // False on a timeout, but also when the helper could not be started.
    if (!conversion.waitForFinished(ConversionMilliseconds)) {
        conversion.kill();
        conversion.waitForFinished();
        return QByteArray();
    }
    if (conversion.exitStatus() != QProcess::NormalExit || conversion.exitCode() != 0)
        return QByteArray();
    return conversion.readAllStandardOutput();
}
