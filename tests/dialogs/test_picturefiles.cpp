// Pictures in the image dialog: the preview and the size of every format the dialog offers,
// files that are no pictures, where the picture file dialog starts and what it lists, the
// preview drawn at natural size, and the file dialog's own preview pane.

#include "DialogScript.h"
#include "PictureFixtures.h"
#include "ScriptedPrompts.h"
#include "TestMain.h"

#include "dialogs/ImageDialog.h"
#include "dialogs/FileDialogPicturePreview.h"
#include "dialogs/PicturePreview.h"

#include <QDir>
#include <QFileDialog>
#include <QImageWriter>
#include <QLabel>
#include <QTemporaryDir>

#include <sys/stat.h>

// QtTest runs the private slots as tests in the order declared. The slot ending in _data is not a
// test itself: it supplies the rows for the one that shares its name.
class TestPictureFiles : public QObject {
    Q_OBJECT

private slots:
    void imageDialogPreviewsAndMeasuresPictures_data();
    void imageDialogPreviewsAndMeasuresPictures();
    void pictureDialogStartsWhereExpectedAndListsTheFormats();
    void previewDrawsFromTheTopLeftAtNaturalSize();
    void pictureFileDialogShowsThePictureUnderTheCursor();
};

// Each row gives a path relative to the document's folder, the kind of file to create there and
// the size expected in the dialog. Sizes are strings because they are compared with the text of
// the fields; empty ones mean that no size can be read. An empty format stands for a plain text
// file under a picture's name.
void TestPictureFiles::imageDialogPreviewsAndMeasuresPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");

    QTest::newRow("PNG") << "img/logo.png" << QByteArray("png") << "120" << "60";
    QTest::newRow("JPEG") << "img/zdjęcie z wakacji.jpg" << QByteArray("jpeg") << "64" << "48";
    QTest::newRow("GIF") << "img/anim.gif" << QByteArray("gif") << "30" << "7";
    QTest::newRow("SVG at its default size") << "img/wykres.svg" << QByteArray("svg") << "200" << "150";
    QTest::newRow("WebP") << "img/foto.webp" << QByteArray("webp") << "33" << "21";
    QTest::newRow("BMP") << "img/stare.bmp" << QByteArray("bmp") << "10" << "20";
    QTest::newRow("WMF") << "img/schemat.wmf" << QByteArray("wmf") << "200" << "100";
    QTest::newRow("EMF") << "img/schemat.emf" << QByteArray("emf") << "160" << "90";
    QTest::newRow("broken EMF") << "img/zepsuty.emf" << QByteArray("broken emf") << "" << "";
    // The document lies in a subfolder of the temporary folder, so this path leads out of the site
    // but stays within what is deleted afterwards.
    QTest::newRow("picture in the parent folder") << "../logo.png" << QByteArray("png") << "5" << "4";
    QTest::newRow("not a picture") << "img/notatki.png" << QByteArray() << "" << "";
    // Read, it would hold the dialog up until something wrote to it.
    QTest::newRow("FIFO named as a picture") << "img/potok.png" << QByteArray("fifo") << "" << "";
}

// For each row, creates the file, picks it through the browse button and compares the fields, the
// preview, the focus and the finished tag. Files without a readable size must still give a tag,
// and no message may appear.
void TestPictureFiles::imageDialogPreviewsAndMeasuresPictures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(QString, width);
    QFETCH(QString, height);

    ScriptedPrompts prompts;
    QTemporaryDir folder;
    const QString site = folder.filePath(QStringLiteral("strona"));
    // Resolves the parent folder step: strona/../logo.png becomes logo.png beside strona. The tag
    // is still expected to hold the relative form from the row.
    const QString picture = QDir::cleanPath(site + QLatin1Char('/') + name);
    // The FIFO has to be tested for first: its row has a format but no width, just like the broken
    // picture, and would otherwise fall into the next branch.
    if (format == "fifo") {
        QVERIFY(QDir().mkpath(QFileInfo(picture).absolutePath()));
        // mkfifo does not create folders, which is why the path is made beforehand.
        QCOMPARE(::mkfifo(QFile::encodeName(picture).constData(), 0600), 0);
    } else if (width.isEmpty() && !format.isEmpty()) {
        // The writer needs some size even for a broken picture. The 100 by 50 must not turn up in
        // the dialog, where this row expects empty fields.
        QVERIFY(WritePicture(picture, format, 100, 50));
    } else if (format.isEmpty()) {
        QDir().mkpath(QFileInfo(picture).absolutePath());
        QFile notes(picture);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("To nie jest obrazek.\n");
    } else {
        QVERIFY2(WritePicture(picture, format, width.toInt(), height.toInt()), qPrintable(picture));
    }

    ImageDialog form;
    // The answer of the file dialog is queued before the image dialog opens, since the click on
    // the browse button uses it at once.
    prompts.openNames.push_back(picture);
    QString source, alt;
    QSize previewSize;
    QWidget *focused = nullptr;
    // The lambda returns nothing, so QCOMPARE may be used inside it. The values needed for later
    // checks are copied out while the dialog is still open.
    prompts.dialogs.push_back(afterChecks([&](QDialog &dialog) {
        findControl<QPushButton>(dialog, "browseButton")->click();
        QCOMPARE(fieldText(dialog, "widthField"), width);
        QCOMPARE(fieldText(dialog, "heightField"), height);
        previewSize = findControl<PicturePreview>(dialog, "preview")->pictureSize();
        // After a picture is chosen the cursor should be in the alternative text field, ready for
        // typing. This has to be read now, while the dialog has its focus.
        focused = dialog.focusWidget();
    }));
    const std::optional<QString> tag = form.askForMarkup(QStringLiteral("Opis"), site + QStringLiteral("/index.htm"));
    QVERIFY(tag);
    // With nothing to show, the preview reports 0 by 0, which differs from a default QSize of -1
    // by -1.
    QCOMPARE(previewSize, width.isEmpty() ? QSize(0, 0) : QSize(width.toInt(), height.toInt()));
    QCOMPARE(focused, findControl<QLineEdit>(form, "altField"));
    // Without a size both attributes are left out altogether, not written empty.
    const QString sizes = width.isEmpty() ? QString()
                                          : QStringLiteral(R"( WIDTH="%1" HEIGHT="%2")").arg(width, height);
    // The name is written as a URL path: spaces as %20.
    const QString path = QString(name).replace(QLatin1Char(' '), QStringLiteral("%20"));
    // Both values go in with one arg() call, so the %20 inside the path is not mistaken for a
    // place marker. The JPEG row gives img/zdjęcie%20z%20wakacji.jpg: spaces are encoded, Polish
    // letters stay.
    QCOMPARE(*tag, QStringLiteral(R"(<IMG SRC="%1"%2 ALT="Opis">)").arg(path, sizes));
    // The file dialog starts in the document's folder, previews pictures and lists the formats.
    QCOMPARE(prompts.openRequests.size(), 1);
    QCOMPARE(prompts.openRequests.first().folder, site);
    QVERIFY(prompts.openRequests.first().picturePreview);
    // Unreadable files are passed over in silence: neither a message nor a question is allowed,
    // for the broken rows as for the good ones.
    QVERIFY(prompts.toldTexts.isEmpty());
    QVERIFY(prompts.askedTexts.isEmpty());
    QVERIFY(prompts.unexpected.isEmpty());
}

// Opens the same form three times, and the order matters: the first round picks a picture, the
// second expects its folder to be remembered, and the third shows that a titled document's folder
// wins over the remembered one.
void TestPictureFiles::pictureDialogStartsWhereExpectedAndListsTheFormats()
{
    ScriptedPrompts prompts;
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("zdjęcia/mały obrazek.png"));
    QVERIFY(WritePicture(picture, "png", 3, 2));
    const auto browse = [](QDialog &dialog) { findControl<QPushButton>(dialog, "browseButton")->click(); };

    // For an untitled document the picture keeps its full name.
    ImageDialog form;
    prompts.openNames.push_back(picture);
    prompts.dialogs.push_back(afterChecks(browse));
    // An empty alternative text leaves the ALT attribute out of the tag, and an empty document
    // path leaves nothing to make the picture's name relative to.
    QCOMPARE(form.askForMarkup(QString(), QString()),
             QStringLiteral(R"(<IMG SRC="%1" WIDTH="3" HEIGHT="2">)").arg(QString(picture).replace(QLatin1Char(' '), QStringLiteral("%20"))));
    // Nothing has been chosen yet and the document has no folder, so the request names none.
    QCOMPARE(prompts.openRequests.at(0).folder, QString());
    // The next time it starts where the last picture was chosen.
    prompts.openNames.push_back(std::nullopt);
    // Here the file dialog is closed without a choice and the image dialog is then cancelled, so
    // askForMarkup() must return no tag.
    prompts.dialogs.push_back(afterChecks(browse, cancelled));
    QVERIFY(!form.askForMarkup(QString(), QString()));
    QCOMPARE(prompts.openRequests.at(1).folder, folder.filePath(QStringLiteral("zdjęcia")));
    // A titled document's own folder comes first.
    prompts.openNames.push_back(std::nullopt);
    prompts.dialogs.push_back(afterChecks(browse, cancelled));
    // The folder need not exist; only the path handed to the file dialog is compared.
    QVERIFY(!form.askForMarkup(QString(), QStringLiteral("/www/pl/index.htm")));
    QCOMPARE(prompts.openRequests.at(2).folder, QStringLiteral("/www/pl"));

    // The formats of old, then those of today's pages, then everything.
    QStringList labels;
    // Keeps the part before the first " (", so a filter such as "Obrazy PNG (*.png)" is reduced to
    // "Obrazy PNG".
    for (const QString &filter : qtFilterList(prompts.openRequests.at(0).filter))
        labels << filter.section(QStringLiteral(" ("), 0, 0);
    // The order counts as much as the names, and two entries are expected to share the JPEG label.
    QCOMPARE(labels, QStringList({"Wszystkie obrazy", "Obrazy JPEG", "Obrazy JPEG", "Bitmapy", "Icony",
                                  "Metapliki rozszerzone", "Metapliki", "Obrazy GIF", "Obrazy PNG", "Obrazy SVG",
                                  "Obrazy WebP", "Wszystkie pliki"}));
    // The first filter has to cover the extensions of all the picture formats at once, so that any
    // of them is visible when the dialog opens.
    QVERIFY(qtFilterList(prompts.openRequests.at(0).filter)
                .first()
                .endsWith(QStringLiteral("(*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.gif *.png *.svg *.webp)")));
}

// Renders the preview to an image and probes single pixels on both sides of the picture's edges,
// then checks that an oversized picture keeps its real size and that a failed load clears the old
// one.
void TestPictureFiles::previewDrawsFromTheTopLeftAtNaturalSize()
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("maly.png"));
    QVERIFY(WritePicture(picture, "png", 40, 30));
    PicturePreview preview;
    // The widget is larger than the first picture both ways, which leaves background to probe, and
    // narrower than the 500 pixels of the second.
    preview.setFixedSize(233, 273);
    QVERIFY(preview.loadFromFile(picture));
    const QImage shown = preview.grab().toImage();
    // Measured from the contents rectangle, so a frame around the preview does not shift the
    // probes.
    const QPoint origin = preview.contentsRect().topLeft();
    QCOMPARE(QColor(shown.pixel(origin + QPoint(1, 1))), QColor(Qt::red));
    // The 40 by 30 picture covers x 0 to 39 and y 0 to 29, so this is its last pixel. The next two
    // points, at x 41 and y 31, lie just past the right and bottom edges and must not be red.
    QCOMPARE(QColor(shown.pixel(origin + QPoint(39, 29))), QColor(Qt::red));
    QVERIFY(QColor(shown.pixel(origin + QPoint(41, 10))) != QColor(Qt::red));
    QVERIFY(QColor(shown.pixel(origin + QPoint(10, 31))) != QColor(Qt::red));
    // A larger picture is cut off at the edges, never scaled down.
    QVERIFY(WritePicture(picture, "png", 500, 20));
    // The same path now holds another picture, so the file has to be read afresh.
    QVERIFY(preview.loadFromFile(picture));
    QCOMPARE(preview.pictureSize(), QSize(500, 20));
    // A failed load must also drop the picture shown before, or the dialog would go on reporting
    // the size of 500 by 20.
    QVERIFY(!preview.loadFromFile(folder.filePath(QStringLiteral("brak.png"))));
    QCOMPARE(preview.pictureSize(), QSize(0, 0));
}

// Checks the pane added to the file dialog by sending it the signals that a moving cursor would
// cause, without showing the dialog.
void TestPictureFiles::pictureFileDialogShowsThePictureUnderTheCursor()
{
    QTemporaryDir folder;
    const QString wide = folder.filePath(QStringLiteral("szeroki.png"));
    QVERIFY(WritePicture(wide, "png", 720, 96));
    // A photo stored lying on its side, marked to be shown turned upright.
    const QString turned = folder.filePath(QStringLiteral("obrócone.jpg"));
    QImageWriter writer(turned, "jpeg");
    // The pixels are still stored as 80 by 20; only a mark in the JPEG asks for the quarter turn.
    // A reader that ignores the mark would report the sides swapped.
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    QVERIFY(writer.write(RedPicture(80, 20)));

    QFileDialog dialog(nullptr, QString(), folder.path());
    // The pane's labels are child widgets, and only Qt's own dialog can hold them; a native one
    // has no place for them.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    addPicturePreview(dialog);
    auto *picture = dialog.findChild<QLabel *>(QStringLiteral("picturePreview"));
    auto *size = dialog.findChild<QLabel *>(QStringLiteral("picturePreviewSize"));
    QVERIFY(picture && size);

    emit dialog.currentChanged(wide);
    // 720 by 96 is shown at a quarter of its size: 720 / 4 = 180 and 96 / 4 = 24, so the
    // proportions hold. The label below still gives the full size.
    QCOMPARE(picture->pixmap().size(), QSize(180, 24));
    QCOMPARE(size->text(), QStringLiteral("720 × 96"));
    emit dialog.currentChanged(turned);
    QCOMPARE(size->text(), QStringLiteral("20 × 80"));
    // The turned photo is small enough for the pane and is shown unscaled.
    QCOMPARE(picture->pixmap().size(), QSize(20, 80));
    // Moving on to a folder must empty both the picture and its size, so that nothing of the last
    // file lingers.
    emit dialog.currentChanged(folder.path());
    QVERIFY(picture->pixmap().isNull());
    QCOMPARE(size->text(), QString());

    // The image dialog writes the turned photo's size as a browser shows it.
    ScriptedPrompts prompts;
    ImageDialog form;
    // The picture is given to the form directly, without opening it; the size fields must be
    // filled all the same.
    form.showPicture(turned);
    QCOMPARE(findControl<QLineEdit>(form, "widthField")->text(), QStringLiteral("20"));
    QCOMPARE(findControl<QLineEdit>(form, "heightField")->text(), QStringLiteral("80"));
}

VYN_TEST_MAIN(TestPictureFiles)
#include "test_picturefiles.moc"
