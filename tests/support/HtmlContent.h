#pragma once
// What a browser makes of a page, roughly enough for tests: the text it shows and the
// pictures it loads. Tags, comments (also "<!...>" and "<?...>" ones) and the content of
// style and script elements are not text; entities stay as written.

#include <QString>
#include <QStringList>
#include <QStringView>

struct HtmlContent {
    QString text;         // runs of white space given as one space, trimmed
    QStringList pictures; // the SRC of every IMG element, in order
};

HtmlContent ReadHtmlContent(QStringView html);
