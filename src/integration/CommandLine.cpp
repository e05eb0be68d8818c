/*
 * Turns the argument list into a CommandLineRequest and supplies the texts for help and version.
 * Nothing is printed or opened here and the program is not ended: the caller acts on the request's
 * kind.
 */
#include "integration/CommandLine.h"

#include "integration/VersionInfo.h"

#include <QCommandLineParser>

namespace {
// None of the options has a value name, so they are plain flags and the argument after one is
// still read as a file.
const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});
const QCommandLineOption newInstanceOption(QStringList{QStringLiteral("n"), QStringLiteral("new-instance")});
} // namespace

CommandLineRequest parseCommandLine(const QStringList &arguments)
{
    // parse only reports failure, where process would print a message and end the program by
    // itself.
    QCommandLineParser parser;
    parser.addOptions({helpOption, versionOption, newInstanceOption});
    // Every option is known, even after an unknown one, so --help always answers.
    const bool parsed = parser.parse(arguments);
    CommandLineRequest request;
    if (parser.isSet(helpOption)) {
        request.kind = CommandLineRequest::ShowHelp;
    } else if (parser.isSet(versionOption)) {
        request.kind = CommandLineRequest::ShowVersion;
    } else if (!parsed) {
        request.kind = CommandLineRequest::Error;
        // Names come without their dashes, and only the first is reported: "x" is shown as -x,
        // "foo" as --foo. A failure without an unknown name, such as --new-instance=1, gets the
        // general message.
        const QStringList unknown = parser.unknownOptionNames();
        const QString problem = unknown.isEmpty()
            ? QStringLiteral("błędne wywołanie")
            : QStringLiteral("nieznana opcja „%1%2”")
                  .arg(unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), unknown.first());
        request.errorText = QStringLiteral("vyn: %1\nOpcje programu opisuje polecenie „vyn --help”.\n").arg(problem);
    }
    // Files and the flag are filled in for every kind, errors included, so kind must be looked at
    // first.
    request.files = parser.positionalArguments();
    request.newInstance = parser.isSet(newInstanceOption);
    return request;
}

// This text is written by hand, not made from the parser's options, so a new option has to be
// added here too.
QString commandLineHelpText()
{
    return QStringLiteral(
        "Użycie: vyn [opcje] [plik...]\n"
        "Vyn - edytor HTML. Otwiera podane pliki w kartach (plik .vyn jako projekt).\n"
        "Gdy Vyn już działa, pliki otwierają się w jego oknie.\n"
        "\n"
        "Opcje:\n"
        "  -h, --help           pokazuje ten opis i kończy działanie\n"
        "  -v, --version        pokazuje wersję programu i kończy działanie\n"
        "  -n, --new-instance   otwiera pliki w nowym oknie, nawet gdy Vyn już działa\n"
        "  --                   kończy opcje: dalej są tylko nazwy plików\n"
        "\n"
        "Argumenty:\n"
        "  plik                 plik do otwarcia; plik, którego nie ma, otwiera się jako nowy\n");
}

QString commandLineVersionText()
{
    return QStringLiteral("Vyn %1\n").arg(compiledFileVersion());
}
