// Code-page detection and the META rewrite over a 50 MB page: run by hand, prints times and
// the peak memory of the process.

#include "BenchSupport.h"
#include "encoding/CharsetDeclaration.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>


namespace {

long peakKilobytes()
{
    // Divided by 1024 here and once more in main, which prints megabytes.
    return long(bench::peakMemory() / 1024);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    // Holds the words content, type and charset as plain text on every line but no META tag, so
    // the detection meets near matches all through the page.
    const QString filler = QStringLiteral("<p class=\"tekst\">Zażółć gęślą jaźń; content: type, charset</p>\r\n");
    QString text;
    text.reserve(50 * 1024 * 1024 / 2);
    while (text.size() < 25 * 1024 * 1024)
        text += filler;
    const QString declaration =
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\">\r\n");
    const QString declaredAtEnd = text + declaration;
    // Converted before the timer starts, so the detection times below do not include it.
    const QByteArray bytes = declaredAtEnd.toUtf8();
    out << "text: " << declaredAtEnd.size() * 2 / (1024 * 1024) << " MB as UTF-16, " << bytes.size() / (1024 * 1024)
        << " MB as bytes\n";

    QElapsedTimer timer;
    timer.start();
    int codePage = detectCodePageInText(text);
    out << "text without declaration: " << codePage << " in " << timer.elapsed() << " ms\n";
    // Restarted before each call, which keeps the printing of the previous result out of the next
    // time.
    timer.restart();
    codePage = detectCodePageInText(declaredAtEnd);
    out << "text declared at the end: " << codePage << " in " << timer.elapsed() << " ms\n";
    timer.restart();
    codePage = detectCodePageInUtf8(bytes);
    out << "editor text (UTF-8) declared at the end: " << codePage << " in " << timer.elapsed() << " ms\n";
    timer.restart();
    codePage = detectCodePageInBytes(bytes);
    out << "bytes declared at the end: " << codePage << " in " << timer.elapsed() << " ms\n";
    timer.restart();
    // The joined text is built inside the timed span, so this figure includes copying the whole
    // page.
    codePage = detectCodePageInText(declaration + text);
    out << "text declared at the start (with copy): " << codePage << " in " << timer.elapsed() << " ms\n";
    timer.restart();
    // The result may be empty, so it is tested before newLine is read.
    const auto rewrite = rewriteCharsetDeclaration(bytes, QStringLiteral("ISO-8859-2"), QStringLiteral("UTF-8"));
    out << "rewrite of the last line: " << (rewrite ? rewrite->newLine : QStringLiteral("none")) << " in "
        << timer.elapsed() << " ms\n";
    // Read last: one peak for the whole run, with the page texts and the temporary copy counted
    // in, not the cost of a single call.
    out << "peak memory: " << peakKilobytes() / 1024 << " MB\n";
    return 0;
}
