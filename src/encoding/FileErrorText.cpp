/*
 * Maps an errno value to a fixed Polish sentence through one switch. The access picks between two
 * wordings only where the same number means something different to a reader and a writer. Numbers
 * that the switch does not list fall out of it to a text built from the symbolic name, or from the
 * bare number when there is no name.
 */
#include "encoding/FileErrorText.h"

#include <cerrno>
#include <cstring>

QString fileErrorText(int errorNumber, FileAccess access)
{
    const bool reading = access == FileAccess::Reading;
    switch (errorNumber) {
    // Reached when a caller cleared errno before a Qt call that then failed without setting it, as
    // readOpenedFile may do, or when 0 is passed outright.
    case 0:
        return reading ? QStringLiteral("Nie udało się odczytać pliku.") : QStringLiteral("Nie udało się zapisać pliku.");
    case EACCES:
    case EPERM:
        return reading ? QStringLiteral("Brak prawa odczytu tego pliku.") : QStringLiteral("Brak prawa zapisu do tego pliku.");
    // A write would normally create a missing file, so there the missing part is taken to be the
    // folder.
    case ENOENT:
        return reading ? QStringLiteral("Plik nie istnieje.") : QStringLiteral("Folder pliku nie istnieje.");
    case ENOTDIR:
        return QStringLiteral("Część ścieżki pliku nie jest folderem.");
    case EISDIR:
        return reading ? QStringLiteral("To jest folder, a nie plik.") : QStringLiteral("Pod tą nazwą jest folder, a nie plik.");
    case ELOOP:
        return QStringLiteral("Dowiązania symboliczne w ścieżce pliku tworzą pętlę (albo jest ich zbyt wiele).");
    case ENAMETOOLONG:
        return QStringLiteral("Nazwa pliku lub jego ścieżka jest zbyt długa.");
    case ENOSPC:
        return QStringLiteral("Na dysku brakuje miejsca.");
    case EDQUOT:
        return QStringLiteral("Przekroczono przydział miejsca na dysku.");
    case EFBIG:
        return QStringLiteral("Plik przekroczyłby największy dozwolony rozmiar.");
    case EOVERFLOW:
        return QStringLiteral("Plik jest zbyt duży.");
    case EROFS:
        return QStringLiteral("Nośnik jest tylko do odczytu.");
    case ETXTBSY:
        return QStringLiteral("Plik jest w użyciu.");
    case EBUSY:
        return QStringLiteral("Plik lub jego urządzenie jest zajęte.");
    case EIO:
        return QStringLiteral("Błąd wejścia-wyjścia urządzenia.");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("Urządzenie pliku jest niedostępne.");
    case EMFILE:
        return QStringLiteral("Program ma otwartych zbyt wiele plików.");
    case ENFILE:
        return QStringLiteral("W systemie jest otwartych zbyt wiele plików.");
    case ENOMEM:
        return QStringLiteral("Brakuje pamięci.");
    // EWOULDBLOCK has the same value on Linux; a case of its own would be a duplicate label and
    // would not compile.
    case EAGAIN:
        return QStringLiteral("Plik jest chwilowo niedostępny.");
    case EINTR:
        return QStringLiteral("Działanie na pliku zostało przerwane.");
    case ESTALE:
        return QStringLiteral("Plik w folderze sieciowym przestał być dostępny.");
    case EEXIST:
        return QStringLiteral("Plik o tej nazwie już istnieje.");
    default:
        break;
    }
    // A GNU extension that returns null for a number it does not know. EPIPE, for instance, has no
    // case above and comes out as its name with number 32. The name holds no percent sign, so the
    // second arg still finds its own place marker.
    if (const char *name = ::strerrorname_np(errorNumber))
        return QStringLiteral("Błąd systemu %1 (numer %2).").arg(QLatin1String(name)).arg(errorNumber);
    return QStringLiteral("Błąd systemu numer %1.").arg(errorNumber);
}
