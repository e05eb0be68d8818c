#include "app/CrashRecovery.h"
#include "dialogs/Icons.h"
#include "app/Translations.h"
#include "app/MainWindow.h"
#include "integration/CommandLine.h"
#include "app/HandOverToWindow.h"
#include "integration/SingleInstance.h"

#include <QApplication>

#include <cstdio>

namespace {
QStringList rawArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}
} // namespace

int main(int argc, char *argv[])
{
    // --help and --version answer before anything needs a display.
    const CommandLineRequest early = parseCommandLine(rawArguments(argc, argv));
    if (early.kind == CommandLineRequest::ShowHelp || early.kind == CommandLineRequest::ShowVersion) {
        print(stdout, early.kind == CommandLineRequest::ShowHelp ? commandLineHelpText() : commandLineVersionText());
        return 0;
    }

    // The preview's web engine, started later, shares its drawing contexts with the
    // windows; that must be said before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vyn"));
    QApplication::setApplicationVersion(QStringLiteral(VYN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("vyn"));
    QApplication::setWindowIcon(vynIcon(QStringLiteral("vyn")));

    // Qt has taken its own options (-platform, -style ...) out of the arguments by now.
    const CommandLineRequest request = parseCommandLine(QApplication::arguments());
    if (request.kind == CommandLineRequest::Error) {
        print(stderr, request.errorText);
        return 1;
    }

    // The program speaks Polish, and so do Qt's own dialogs and buttons.
    installQtTranslations();
    setUpIconTheme();

    // While Vyn runs, its window opens the files and this program has nothing more to do.
    SingleInstance instance(instanceSocketPath());
    if (!request.newInstance && instance.handOver(request.files))
        return 0;
    instance.listen();

    MainWindow window(request.files);
    instance.setReceiver([&window](const QStringList &files) { return openHandedOverFiles(window, files); });
    // A closed window takes no more files: programs waiting for it open theirs themselves.
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &instance, &SingleInstance::stopListening);
    window.show();
    // Copies of unsaved documents are kept while the program runs; those of a run that
    // ended abnormally are offered back.
    (new CrashRecovery(&window))->offerLeftCopies();
    // Then the documents of the last session, and the files named on the command line.
    window.restoreLastSession();
    window.openCommandLineFiles(true);
    return QApplication::exec();
}
