/*
 * Turns the list of open documents into numbered keys of one INI section and back. Both directions
 * count from 1 and treat the first number without a file as the end, so the writer keeps the
 * numbers free of gaps and removes what a longer earlier session left behind. Only the IniFile in
 * memory changes; saving it is up to the caller.
 */
#include "app/LastSession.h"

namespace {

const QString SessionSection = QStringLiteral("LastSession");

QString key(const char *name, int number)
{
    return QStringLiteral("%1%2").arg(QLatin1String(name)).arg(number);
}

} // namespace

LastSession readLastSession(const IniFile &ini)
{
    LastSession session;
    for (int number = 1;; ++number) {
        const QString fileName = ini.readString(SessionSection, key("File", number), QString());
        if (fileName.isEmpty())
            break;
        SessionDocument document;
        document.fileName = fileName;
        // Read as text because the caret is 64 bits wide and readInteger stops at int. Text that
        // is no number gives 0.
        document.caret = qMax<qint64>(0, ini.readString(SessionSection, key("Caret", number), QString()).toLongLong());
        document.firstLine = qMax(0, ini.readInteger(SessionSection, key("TopLine", number), 0));
        session.documents << document;
    }
    const int active = ini.readInteger(SessionSection, QStringLiteral("Active"), 0);
    session.active = active >= 1 && active <= session.documents.size() ? active - 1 : -1;
    return session;
}

void writeLastSession(IniFile &ini, const LastSession &session)
{
    int number = 1;
    int active = 0;
    for (qsizetype index = 0; index < session.documents.size(); ++index) {
        const SessionDocument &document = session.documents.at(index);
        // A name that cannot be kept on one line is left out.
        if (!ini.writeString(SessionSection, key("File", number), document.fileName))
            continue;
        ini.writeString(SessionSection, key("Caret", number), QString::number(document.caret));
        ini.writeInteger(SessionSection, key("TopLine", number), document.firstLine);
        // number counts only the files written: when the second of three is left out and the third
        // is active, Active becomes 2. It stays 0 when the active one is left out.
        if (index == session.active)
            active = number;
        ++number;
    }
    for (int stale = number; ini.hasKey(SessionSection, key("File", stale)); ++stale) {
        ini.deleteKey(SessionSection, key("File", stale));
        ini.deleteKey(SessionSection, key("Caret", stale));
        ini.deleteKey(SessionSection, key("TopLine", stale));
    }
    // With no files and no earlier Active the section is not created just to hold a 0.
    if (number > 1 || ini.hasKey(SessionSection, QStringLiteral("Active")))
        ini.writeInteger(SessionSection, QStringLiteral("Active"), active);
}
