#include "editor/DocumentFileReading.h"

#include <QFile>
#include <QFileInfo>

QString readDocumentFile(const QString &fileName, QByteArray &bytes)
{
    QFile file(fileName);
    if (QFileInfo(fileName).isDir())
        return QStringLiteral("To jest folder, a nie plik.");
    if (file.size() > LargestDocumentFile)
        return QStringLiteral("Plik jest zbyt duży (%1 MB); największy plik, jaki można otworzyć, ma %2 MB.")
            .arg(file.size() >> 20)
            .arg(LargestDocumentFile >> 20);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return file.errorString();
    }
    return {};
}
