#pragma once
// The Polish texts of the markup checker's most frequent messages, keyed by the checker's
// message codes (as their names, which stay the same from one version of it to the next).

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The message in Polish with its arguments filled in, in the order the checker gives them;
// empty when the code has no Polish text or the arguments do not fit it.
QString polishTidyMessage(QByteArrayView code, const QStringList &arguments);
