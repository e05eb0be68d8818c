// The image and link dialogs: opened by their keys and menu items in the real main window,
// their fields on opening, the mark-up they put in place of the selection (one undo step),
// Cancel and Esc, the state they keep between openings, and pictures read for the preview.

#include "MainWindowFixture.h"
#include "TestMain.h"

#include "app/ActionList.h"
#include "app/Icons.h"
#include "dialogs/AddGraph.h"
#include "dialogs/AddLink.h"
#include "dialogs/FileDialogPicturePreview.h"
#include "dialogs/PicturePreview.h"
#include "editor/SynEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QtEndian>

namespace {

template <typename T>
T *Child(QDialog &dialog, const char *name)
{
    return dialog.findChild<T *>(QString::fromLatin1(name));
}

QString Text(QDialog &dialog, const char *name)
{
    if (auto *edit = Child<QLineEdit>(dialog, name))
        return edit->text();
    if (auto *box = Child<QComboBox>(dialog, name))
        return box->currentText();
    return QStringLiteral("<no field %1>").arg(QString::fromLatin1(name));
}

void Type(QDialog &dialog, const char *name, const QString &text)
{
    if (auto *edit = Child<QLineEdit>(dialog, name))
        edit->setText(text);
    else if (auto *box = Child<QComboBox>(dialog, name))
        box->setEditText(text);
}

// Confirms with "&Wstaw", the way a user does.
int ClickInsert(QDialog &dialog)
{
    Child<QPushButton>(dialog, "Button1")->click();
    return dialog.result();
}

using Answer = std::function<int(QDialog &)>;

// A scripted answer that first runs checks (which may fail the test) and fills fields in
// the dialog, then confirms it or answers as given.
Answer Checked(std::function<void(QDialog &)> checks, Answer answer = ClickInsert)
{
    return [=](QDialog &dialog) {
        checks(dialog);
        return answer(dialog);
    };
}

int Cancelled(QDialog &)
{
    return QDialog::Rejected;
}

QStringList Items(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// A GIF whose codes are all literals of one byte each (a clear code before every 126),
// so that it can be written without a compressor. Colour 1 is red.
QByteArray RedGif(int width, int height)
{
    QByteArray gif("GIF89a");
    const auto word = [&gif](int value) { gif.append(char(value & 0xFF)).append(char(value >> 8)); };
    word(width);
    word(height);
    gif.append(char(0x86)).append(char(0)).append(char(0)); // 128-entry global colour table
    for (int i = 0; i < 128; ++i)
        gif.append(i == 1 ? QByteArray("\xFF\x00\x00", 3) : QByteArray(3, '\0'));
    gif.append(',');
    word(0);
    word(0);
    word(width);
    word(height);
    gif.append(char(0));
    gif.append(char(7)); // minimum code size: codes are 8 bits
    QByteArray codes;
    for (int pixel = 0; pixel < width * height; ++pixel) {
        if (pixel % 126 == 0)
            codes.append(char(0x80)); // clear
        codes.append(char(1));
    }
    codes.append(char(0x81)); // end of information
    for (int at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif.append(char(block.size())).append(block);
    }
    gif.append(char(0)).append(';');
    return gif;
}

// A placeable Windows metafile of width by height pixels (96 units an inch) with one
// rectangle in it.
QByteArray RectangleWmf(int width, int height)
{
    QByteArray placeable;
    QDataStream head(&placeable, QIODevice::WriteOnly);
    head.setByteOrder(QDataStream::LittleEndian);
    head << quint32(0x9AC6CDD7) << quint16(0) << qint16(0) << qint16(0) << qint16(width) << qint16(height)
         << quint16(96) << quint32(0);
    quint16 checksum = 0;
    for (int i = 0; i < 10; ++i)
        checksum ^= qFromLittleEndian<quint16>(placeable.constData() + 2 * i);
    head << checksum;

    QByteArray records;
    QDataStream body(&records, QIODevice::WriteOnly);
    body.setByteOrder(QDataStream::LittleEndian);
    body << quint32(7) << quint16(0x041B) << qint16(height - 10) << qint16(width - 10) << qint16(10) << qint16(10);
    body << quint32(3) << quint16(0); // end of file
    QByteArray header;
    QDataStream metafile(&header, QIODevice::WriteOnly);
    metafile.setByteOrder(QDataStream::LittleEndian);
    metafile << quint16(1) << quint16(9) << quint16(0x0300) << quint32((18 + records.size()) / 2) << quint16(0)
             << quint32(7) << quint16(0);
    return placeable + header + records;
}

// An enhanced metafile whose bounds are width by height pixels, with one rectangle.
QByteArray RectangleEmf(int width, int height)
{
    QByteArray records;
    QDataStream body(&records, QIODevice::WriteOnly);
    body.setByteOrder(QDataStream::LittleEndian);
    body << quint32(43) << quint32(24) << qint32(10) << qint32(10) << qint32(width - 10) << qint32(height - 10);
    body << quint32(14) << quint32(20) << quint32(0) << quint32(16) << quint32(20); // end of file
    QByteArray header;
    QDataStream metafile(&header, QIODevice::WriteOnly);
    metafile.setByteOrder(QDataStream::LittleEndian);
    metafile << quint32(1) << quint32(88) << qint32(0) << qint32(0) << qint32(width) << qint32(height)
             << qint32(0) << qint32(0) << qint32(width * 2646 / 100) << qint32(height * 2646 / 100)
             << quint32(0x464D4520) << quint32(0x10000) << quint32(88 + records.size()) << quint32(3)
             << quint16(1) << quint16(0) << quint32(0) << quint32(0) << quint32(0) << qint32(1024) << qint32(768)
             << qint32(271) << qint32(203);
    return header + records;
}

QImage RedPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

// Writes a red picture of the given size in the given format; false when it could not.
bool WritePicture(const QString &path, const QByteArray &format, int width, int height)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (format == "gif")
        return file.open(QIODevice::WriteOnly) && file.write(RedGif(width, height)) > 0;
    if (format == "wmf")
        return file.open(QIODevice::WriteOnly) && file.write(RectangleWmf(width, height)) > 0;
    if (format == "emf")
        return file.open(QIODevice::WriteOnly) && file.write(RectangleEmf(width, height)) > 0;
    if (format == "broken emf")
        return file.open(QIODevice::WriteOnly) && file.write(RectangleEmf(width, height).left(60) + QByteArray(500, '\xff')) > 0;
    if (format == "svg") {
        const QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                                           "<rect width=\"%1\" height=\"%2\" fill=\"#ff0000\"/></svg>")
                                .arg(width)
                                .arg(height);
        return file.open(QIODevice::WriteOnly) && file.write(svg.toUtf8()) > 0;
    }
    QImageWriter writer(path, format);
    return writer.write(RedPicture(width, height));
}

struct Document {
    MainWindowFixture &app;

    SciText text() const { return app.form(0)->text(); }
    QString content() const { return text().text(); }
    void set(const QString &content, qint64 start, qint64 end) const
    {
        SciText t = text();
        t.setText(content);
        t.setSelectionStart(start);
        t.setSelectionEnd(end);
    }
    // Presses a key in the document, as a user does after the idle-time updates.
    void press(Qt::Key key) const
    {
        IdleHooks::runNow();
        QTest::keyClick(app.control(0), key, Qt::ControlModifier);
        MainWindowFixture::settle();
    }
    void undo() const { app.control(0)->undo(); }
};

// A main window with one document: index.htm saved in the fixture's folder, or untitled.
void OpenDocument(MainWindowFixture &app, bool titled)
{
    if (titled)
        app.window().OpenDocument(app.writeFile(QStringLiteral("index.htm"), QByteArray()));
    else
        app.trigger(QStringLiteral("actFileNew"));
    app.focusDocument(0);
}

} // namespace

class TestImageLinkDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The offscreen platform searches no system folder for icon themes.
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral("/usr/share/icons"));
        setUpIconTheme();
    }
    void imageDialogByKeyWritesTheTag();
    void imageDialogCancelAndEscChangeNothing();
    void imageDialogResetsItsFieldsAndKeepsTheSlashOption();
    void imageDialogPreviewsAndMeasuresPictures_data();
    void imageDialogPreviewsAndMeasuresPictures();
    void pictureDialogStartsWhereExpectedAndListsTheFormats();
    void previewDrawsFromTheTopLeftAtNaturalSize();
    void pictureFileDialogShowsThePictureUnderTheCursor();
    void linkDialogByKeyWritesTheElement();
    void linkDialogProposesAMailLink();
    void linkDialogKeepsSelectedTextWhole();
    void linkDialogListsEachTargetOnce();
    void linkDialogBrowseNamesFilesRelatively();
    void commandsHaveTheirMenuAndToolbarPlaces();
};

void TestImageLinkDialogs::imageDialogByKeyWritesTheTag()
{
    MainWindowFixture app;
    OpenDocument(app, true);
    Document doc{app};
    doc.set(QStringLiteral("Oto Mapa miasta"), 4, 8);
    bool inspected = false;
    app.prompts.dialogs.push_back(Checked([&](QDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Wstaw grafikę"));
        for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"})
            QVERIFY2(Child<QLineEdit>(dialog, name), name);
        QVERIFY(Child<QPushButton>(dialog, "WinButton1"));
        QVERIFY(Child<QGroupBox>(dialog, "GroupBox1"));
        QVERIFY(Child<TPicturePreview>(dialog, "AdvPicture1"));
        QCOMPARE(Child<QPushButton>(dialog, "Button1")->text(), QStringLiteral("&Wstaw"));
        QCOMPARE(Child<QPushButton>(dialog, "Button2")->text(), QStringLiteral("&Anuluj"));
        QCOMPARE(Items(Child<QComboBox>(dialog, "ComboBox1")),
                 QStringList({"left", "center", "right", "top", "middle", "bottom", "baseline", "texttop", ""}));
        QVERIFY(!Child<QComboBox>(dialog, "ComboBox1")->isEditable());
        QVERIFY(Child<QCheckBox>(dialog, "CheckBox1")->isChecked());
        QCOMPARE(Text(dialog, "Edit2"), QStringLiteral("Mapa"));
        QCOMPARE(Text(dialog, "Edit7"), QStringLiteral("0"));
        QCOMPARE(Text(dialog, "Edit1"), QString());
        QCOMPARE(Child<QComboBox>(dialog, "ComboBox1")->currentIndex(), -1);
        QCOMPARE(dialog.focusWidget(), Child<QLineEdit>(dialog, "Edit1"));
        inspected = true;
        Type(dialog, "Edit1", QStringLiteral("img\\mapa.png"));
        Type(dialog, "Edit7", QStringLiteral("007"));
        Type(dialog, "Edit6", QStringLiteral("5"));
        Child<QComboBox>(dialog, "ComboBox1")->setCurrentIndex(0);
    }));
    doc.press(Qt::Key_G);
    QVERIFY(inspected);
    QCOMPARE(doc.content(), QStringLiteral(R"(Oto <IMG SRC="img/mapa.png" BORDER="7" HSPACE="5" ALT="Mapa" ALIGN="left"> miasta)"));
    doc.undo();
    QCOMPARE(doc.content(), QStringLiteral("Oto Mapa miasta"));
    QVERIFY(app.prompts.unexpected.isEmpty());
}

void TestImageLinkDialogs::imageDialogCancelAndEscChangeNothing()
{
    MainWindowFixture app;
    OpenDocument(app, true);
    Document doc{app};
    doc.set(QStringLiteral("abc"), 0, 3);
    app.prompts.dialogs.push_back([](QDialog &dialog) {
        Type(dialog, "Edit1", QStringLiteral("a.gif"));
        Child<QPushButton>(dialog, "Button2")->click();
        return dialog.result();
    });
    QVERIFY(app.trigger(QStringLiteral("htmImage")));
    bool closedByEsc = false;
    app.prompts.dialogs.push_back([&](QDialog &dialog) {
        dialog.show();
        Type(dialog, "Edit1", QStringLiteral("a.gif"));
        QTest::keyClick(Child<QLineEdit>(dialog, "Edit1"), Qt::Key_Escape);
        closedByEsc = !dialog.isVisible();
        return dialog.result();
    });
    doc.press(Qt::Key_G);
    QVERIFY(closedByEsc);
    QCOMPARE(doc.content(), QStringLiteral("abc"));
    // The dialog was shown: the main window and the document take the focus back, as after
    // a modal dialog.
    QApplication::setActiveWindow(&app.window());
    app.focusDocument(0);
    // Enter in a field confirms with "&Wstaw".
    app.prompts.dialogs.push_back([](QDialog &dialog) {
        dialog.show();
        Type(dialog, "Edit1", QStringLiteral("a.gif"));
        QTest::keyClick(Child<QLineEdit>(dialog, "Edit1"), Qt::Key_Return);
        return dialog.isVisible() ? -1 : dialog.result();
    });
    doc.press(Qt::Key_G);
    QCOMPARE(doc.content(), QStringLiteral(R"(<IMG SRC="a.gif" ALT="abc">)"));
    QVERIFY(app.prompts.unexpected.isEmpty());
}

void TestImageLinkDialogs::imageDialogResetsItsFieldsAndKeepsTheSlashOption()
{
    MainWindowFixture app;
    OpenDocument(app, false);
    Document doc{app};
    app.prompts.dialogs.push_back([](QDialog &dialog) {
        for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"})
            Type(dialog, name, QStringLiteral("9"));
        Child<QComboBox>(dialog, "ComboBox1")->setCurrentIndex(2);
        Child<QCheckBox>(dialog, "CheckBox1")->setChecked(false);
        return int(QDialog::Rejected);
    });
    doc.press(Qt::Key_G);
    bool reset = false;
    app.prompts.dialogs.push_back(Checked([&](QDialog &dialog) {
        for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"})
            QCOMPARE(Text(dialog, name), QString());
        QCOMPARE(Text(dialog, "Edit7"), QStringLiteral("0"));
        QCOMPARE(Child<QComboBox>(dialog, "ComboBox1")->currentIndex(), -1);
        QVERIFY(!Child<QCheckBox>(dialog, "CheckBox1")->isChecked());
        reset = true;
        Type(dialog, "Edit1", QStringLiteral("C:\\img\\a.gif"));
    }));
    doc.press(Qt::Key_G);
    QVERIFY(reset);
    QCOMPARE(doc.content(), QStringLiteral(R"(<IMG SRC="C:\img\a.gif">)"));
}

void TestImageLinkDialogs::imageDialogPreviewsAndMeasuresPictures_data()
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
    QTest::newRow("picture in the parent folder") << "../logo.png" << QByteArray("png") << "5" << "4";
    QTest::newRow("not a picture") << "img/notatki.png" << QByteArray() << "" << "";
}

void TestImageLinkDialogs::imageDialogPreviewsAndMeasuresPictures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(QString, width);
    QFETCH(QString, height);

    ScriptedPrompts prompts;
    QTemporaryDir folder;
    const QString site = folder.filePath(QStringLiteral("strona"));
    const QString picture = QDir::cleanPath(site + QLatin1Char('/') + name);
    if (width.isEmpty() && !format.isEmpty()) {
        QVERIFY(WritePicture(picture, format, 100, 50));
    } else if (format.isEmpty()) {
        QDir().mkpath(QFileInfo(picture).absolutePath());
        QFile notes(picture);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("To nie jest obrazek.\n");
    } else {
        QVERIFY2(WritePicture(picture, format, width.toInt(), height.toInt()), qPrintable(picture));
    }

    TAddGraphForm form;
    prompts.openNames.push_back(picture);
    QString source, alt;
    QSize previewSize;
    QWidget *focused = nullptr;
    prompts.dialogs.push_back(Checked([&](QDialog &dialog) {
        Child<QPushButton>(dialog, "WinButton1")->click();
        QCOMPARE(Text(dialog, "Edit3"), width);
        QCOMPARE(Text(dialog, "Edit4"), height);
        previewSize = Child<TPicturePreview>(dialog, "AdvPicture1")->pictureSize();
        focused = dialog.focusWidget();
    }));
    const std::optional<QString> tag = form.Execute(QStringLiteral("Opis"), site + QStringLiteral("/index.htm"));
    QVERIFY(tag);
    QCOMPARE(previewSize, width.isEmpty() ? QSize(0, 0) : QSize(width.toInt(), height.toInt()));
    QCOMPARE(focused, form.Edit2);
    const QString sizes = width.isEmpty() ? QString()
                                          : QStringLiteral(R"( WIDTH="%1" HEIGHT="%2")").arg(width, height);
    QCOMPARE(*tag, QStringLiteral(R"(<IMG SRC="%1"%2 ALT="Opis">)").arg(name, sizes));
    // The file dialog starts in the document's folder, previews pictures and lists the formats.
    QCOMPARE(prompts.openRequests.size(), 1);
    QCOMPARE(prompts.openRequests.first().folder, site);
    QVERIFY(prompts.openRequests.first().picturePreview);
    QVERIFY(prompts.toldTexts.isEmpty());
    QVERIFY(prompts.askedTexts.isEmpty());
    QVERIFY(prompts.unexpected.isEmpty());
}

void TestImageLinkDialogs::pictureDialogStartsWhereExpectedAndListsTheFormats()
{
    ScriptedPrompts prompts;
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("zdjęcia/mały obrazek.png"));
    QVERIFY(WritePicture(picture, "png", 3, 2));
    const auto browse = [](QDialog &dialog) { Child<QPushButton>(dialog, "WinButton1")->click(); };

    // For an untitled document the picture keeps its full name.
    TAddGraphForm form;
    prompts.openNames.push_back(picture);
    prompts.dialogs.push_back(Checked(browse));
    QCOMPARE(form.Execute(QString(), QString()), QStringLiteral(R"(<IMG SRC="%1" WIDTH="3" HEIGHT="2">)").arg(picture));
    QCOMPARE(prompts.openRequests.at(0).folder, QString());
    // The next time it starts where the last picture was chosen.
    prompts.openNames.push_back(std::nullopt);
    prompts.dialogs.push_back(Checked(browse, Cancelled));
    QVERIFY(!form.Execute(QString(), QString()));
    QCOMPARE(prompts.openRequests.at(1).folder, folder.filePath(QStringLiteral("zdjęcia")));
    // A titled document's own folder comes first.
    prompts.openNames.push_back(std::nullopt);
    prompts.dialogs.push_back(Checked(browse, Cancelled));
    QVERIFY(!form.Execute(QString(), QStringLiteral("/www/pl/index.htm")));
    QCOMPARE(prompts.openRequests.at(2).folder, QStringLiteral("/www/pl"));

    // The formats of old, then those of today's pages, then everything.
    QStringList labels;
    for (const QString &filter : qtFilterList(prompts.openRequests.at(0).filter))
        labels << filter.section(QStringLiteral(" ("), 0, 0);
    QCOMPARE(labels, QStringList({"Wszystkie obrazy", "Obrazy JPEG", "Obrazy JPEG", "Bitmapy", "Icony",
                                  "Metapliki rozszerzone", "Metapliki", "Obrazy GIF", "Obrazy PNG", "Obrazy SVG",
                                  "Obrazy WebP", "Wszystkie pliki"}));
    QVERIFY(qtFilterList(prompts.openRequests.at(0).filter)
                .first()
                .endsWith(QStringLiteral("(*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.gif *.png *.svg *.webp)")));
}

void TestImageLinkDialogs::previewDrawsFromTheTopLeftAtNaturalSize()
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("maly.png"));
    QVERIFY(WritePicture(picture, "png", 40, 30));
    TPicturePreview preview;
    preview.setFixedSize(233, 273);
    QVERIFY(preview.loadFromFile(picture));
    const QImage shown = preview.grab().toImage();
    const QPoint origin = preview.contentsRect().topLeft();
    QCOMPARE(QColor(shown.pixel(origin + QPoint(1, 1))), QColor(Qt::red));
    QCOMPARE(QColor(shown.pixel(origin + QPoint(39, 29))), QColor(Qt::red));
    QVERIFY(QColor(shown.pixel(origin + QPoint(41, 10))) != QColor(Qt::red));
    QVERIFY(QColor(shown.pixel(origin + QPoint(10, 31))) != QColor(Qt::red));
    // A larger picture is cut off at the edges, never scaled down.
    QVERIFY(WritePicture(picture, "png", 500, 20));
    QVERIFY(preview.loadFromFile(picture));
    QCOMPARE(preview.pictureSize(), QSize(500, 20));
    QVERIFY(!preview.loadFromFile(folder.filePath(QStringLiteral("brak.png"))));
    QCOMPARE(preview.pictureSize(), QSize(0, 0));
}

void TestImageLinkDialogs::pictureFileDialogShowsThePictureUnderTheCursor()
{
    QTemporaryDir folder;
    const QString wide = folder.filePath(QStringLiteral("szeroki.png"));
    QVERIFY(WritePicture(wide, "png", 720, 96));
    // A photo stored lying on its side, marked to be shown turned upright.
    const QString turned = folder.filePath(QStringLiteral("obrócone.jpg"));
    QImageWriter writer(turned, "jpeg");
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    QVERIFY(writer.write(RedPicture(80, 20)));

    QFileDialog dialog(nullptr, QString(), folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    AddPicturePreview(dialog);
    auto *picture = dialog.findChild<QLabel *>(QStringLiteral("picturePreview"));
    auto *size = dialog.findChild<QLabel *>(QStringLiteral("picturePreviewSize"));
    QVERIFY(picture && size);

    emit dialog.currentChanged(wide);
    QCOMPARE(picture->pixmap().size(), QSize(180, 24));
    QCOMPARE(size->text(), QStringLiteral("720 × 96"));
    emit dialog.currentChanged(turned);
    QCOMPARE(size->text(), QStringLiteral("20 × 80"));
    QCOMPARE(picture->pixmap().size(), QSize(20, 80));
    emit dialog.currentChanged(folder.path());
    QVERIFY(picture->pixmap().isNull());
    QCOMPARE(size->text(), QString());

    // The image dialog writes the turned photo's size as a browser shows it.
    ScriptedPrompts prompts;
    TAddGraphForm form;
    form.ShowPicture(turned);
    QCOMPARE(form.Edit3->text(), QStringLiteral("20"));
    QCOMPARE(form.Edit4->text(), QStringLiteral("80"));
}

void TestImageLinkDialogs::linkDialogByKeyWritesTheElement()
{
    MainWindowFixture app;
    OpenDocument(app, true);
    Document doc{app};
    bool inspected = false;
    app.prompts.dialogs.push_back(Checked([&](QDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Wstaw odnośnik"));
        for (const char *name : {"Edit1", "Edit2"})
            QVERIFY2(Child<QLineEdit>(dialog, name), name);
        QVERIFY(Child<QPushButton>(dialog, "WinButton1"));
        QVERIFY(Child<QComboBox>(dialog, "ComboBox1")->isEditable());
        QCOMPARE(Items(Child<QComboBox>(dialog, "ComboBox1")), QStringList({"http://", "ftp://", "mailto:"}));
        QCOMPARE(Items(Child<QComboBox>(dialog, "ComboBox2")), QStringList({"_blank", "_parent", "_top", "_self", ""}));
        QVERIFY(Child<QCheckBox>(dialog, "CheckBox1")->isChecked());
        QCOMPARE(Text(dialog, "ComboBox1"), QStringLiteral("http://"));
        QCOMPARE(Child<QComboBox>(dialog, "ComboBox1")->lineEdit()->selectedText(), QStringLiteral("http://"));
        QCOMPARE(dialog.focusWidget(), Child<QComboBox>(dialog, "ComboBox1"));
        QCOMPARE(Text(dialog, "Edit1"), QString());
        QCOMPARE(Text(dialog, "ComboBox2"), QString());
        inspected = true;
    }));
    doc.press(Qt::Key_M);
    QVERIFY(inspected);
    QCOMPARE(doc.content(), QStringLiteral("<A HREF=\"http://\"></A>"));

    doc.set(QStringLiteral("Idź na Stronę główną."), 7, 20);
    app.prompts.dialogs.push_back(Checked([](QDialog &dialog) {
        QCOMPARE(Text(dialog, "Edit1"), QStringLiteral("Stronę główną"));
        Type(dialog, "ComboBox1", QStringLiteral("pl\\o_nas.htm"));
        Type(dialog, "Edit2", QStringLiteral("O nas"));
        Type(dialog, "ComboBox2", QStringLiteral("_blank"));
    }));
    doc.press(Qt::Key_M);
    QCOMPARE(doc.content(),
             QStringLiteral(R"(Idź na <A HREF="pl/o_nas.htm" ALT="O nas" TARGET="_blank">Stronę główną</A>.)"));
    doc.undo();
    QCOMPARE(doc.content(), QStringLiteral("Idź na Stronę główną."));

    // "&Anuluj" changes nothing and lists nothing.
    doc.set(QStringLiteral("abc"), 0, 3);
    QStringList listed;
    app.prompts.dialogs.push_back([](QDialog &dialog) {
        Type(dialog, "ComboBox1", QStringLiteral("nowy.htm"));
        Child<QPushButton>(dialog, "Button2")->click();
        return dialog.result();
    });
    bool closedByEsc = false;
    app.prompts.dialogs.push_back([&](QDialog &dialog) {
        listed = Items(Child<QComboBox>(dialog, "ComboBox1"));
        dialog.show();
        QTest::keyClick(Child<QComboBox>(dialog, "ComboBox1")->lineEdit(), Qt::Key_Escape);
        closedByEsc = !dialog.isVisible();
        return dialog.result();
    });
    QVERIFY(app.trigger(QStringLiteral("htmLink")));
    QVERIFY(app.trigger(QStringLiteral("htmLink")));
    QVERIFY(closedByEsc);
    QCOMPARE(doc.content(), QStringLiteral("abc"));
    QCOMPARE(listed, QStringList({"http://", "ftp://", "mailto:", "pl/o_nas.htm"}));
    QVERIFY(app.prompts.unexpected.isEmpty());
}

void TestImageLinkDialogs::linkDialogProposesAMailLink()
{
    MainWindowFixture app;
    OpenDocument(app, false);
    Document doc{app};
    const QString sentence = QStringLiteral("Pisz na jan@example.pl, odpowiem");
    doc.set(sentence, 0, sentence.size());
    app.prompts.dialogs.push_back(Checked([&](QDialog &dialog) {
        QCOMPARE(Text(dialog, "ComboBox1"), QStringLiteral("mailto:") + sentence);
        QCOMPARE(Text(dialog, "Edit1"), sentence);
    }));
    doc.press(Qt::Key_M);
    QCOMPARE(doc.content(), QStringLiteral(R"(<A HREF="mailto:%1">%1</A>)").arg(sentence));
}

void TestImageLinkDialogs::linkDialogKeepsSelectedTextWhole()
{
    MainWindowFixture app;
    OpenDocument(app, false);
    Document doc{app};
    // Lines, Polish letters, a character beyond 16 bits, and more than a line edit's
    // usual limit of 32767 characters.
    const QString selected = QStringLiteral("Zażółć\r\ngęślą \U0001F600 jaźń\r\n") + QString(40000, u'x');
    doc.set(selected, 0, selected.size() + 1);
    app.prompts.dialogs.push_back([](QDialog &dialog) {
        Type(dialog, "ComboBox1", QStringLiteral("a.htm"));
        return ClickInsert(dialog);
    });
    doc.press(Qt::Key_M);
    QCOMPARE(doc.content(), QStringLiteral(R"(<A HREF="a.htm">)") + selected + QStringLiteral("</A>"));
    // The image dialog takes the selection whole as its alternative text too.
    doc.set(selected, 0, selected.size() + 1);
    app.prompts.dialogs.push_back(ClickInsert);
    doc.press(Qt::Key_G);
    QCOMPARE(doc.content(), QStringLiteral(R"(<IMG SRC="" ALT=")") + selected + QStringLiteral("\">"));
}

void TestImageLinkDialogs::linkDialogListsEachTargetOnce()
{
    MainWindowFixture app;
    OpenDocument(app, false);
    Document doc{app};
    for (const QString &target : {QStringLiteral("index.htm"), QStringLiteral("index.htm"),
                                  QStringLiteral("INDEX.HTM"), QStringLiteral("Żółw.htm")}) {
        app.prompts.dialogs.push_back([target](QDialog &dialog) {
            Type(dialog, "ComboBox1", target);
            return ClickInsert(dialog);
        });
        doc.press(Qt::Key_M);
    }
    // The slash option keeps its state; unticked, backslashes stay.
    app.prompts.dialogs.push_back([](QDialog &dialog) {
        Child<QCheckBox>(dialog, "CheckBox1")->setChecked(false);
        Type(dialog, "ComboBox1", QStringLiteral("pl\\a.htm"));
        return ClickInsert(dialog);
    });
    doc.press(Qt::Key_M);
    QStringList listed;
    bool stillUnticked = false;
    app.prompts.dialogs.push_back([&](QDialog &dialog) {
        listed = Items(Child<QComboBox>(dialog, "ComboBox1"));
        stillUnticked = !Child<QCheckBox>(dialog, "CheckBox1")->isChecked();
        return int(QDialog::Rejected);
    });
    doc.press(Qt::Key_M);
    QCOMPARE(listed, QStringList({"http://", "ftp://", "mailto:", "index.htm", "Żółw.htm", "pl\\a.htm"}));
    QVERIFY(stillUnticked);
    QVERIFY(doc.content().endsWith(QStringLiteral(R"(<A HREF="pl\a.htm"></A>)")));
}

void TestImageLinkDialogs::linkDialogBrowseNamesFilesRelatively()
{
    MainWindowFixture app;
    OpenDocument(app, true);
    Document doc{app};
    QDir(app.folder.path()).mkpath(QStringLiteral("pl"));
    const QString existing = app.writeFile(QStringLiteral("pl/o nas.htm"), "<P>");
    const QString missing = app.path(QStringLiteral("pl/nowa.htm"));
    QStringList targets;
    for (const QString &chosen : {existing, missing}) {
        app.prompts.openNames.push_back(chosen);
        app.prompts.dialogs.push_back(Checked([&](QDialog &dialog) {
            Child<QPushButton>(dialog, "WinButton1")->click();
            targets << Text(dialog, "ComboBox1");
        }, Cancelled));
        doc.press(Qt::Key_M);
    }
    QCOMPARE(targets, QStringList({"pl/o nas.htm", missing}));
    QCOMPARE(app.prompts.openRequests.first().folder, app.folder.path());
    QCOMPARE(app.prompts.openRequests.first().filter, QStringLiteral("Wszystkie pliki (*.*)|*.*|"));
    QVERIFY(!app.prompts.openRequests.first().picturePreview);

    // A cancelled file dialog leaves the target as it was.
    app.prompts.openNames.push_back(std::nullopt);
    app.prompts.dialogs.push_back(Checked([&](QDialog &dialog) {
        Child<QPushButton>(dialog, "WinButton1")->click();
        targets << Text(dialog, "ComboBox1");
    }, Cancelled));
    doc.press(Qt::Key_M);
    QCOMPARE(targets.last(), QStringLiteral("http://"));
    QVERIFY(app.prompts.unexpected.isEmpty());
}

void TestImageLinkDialogs::commandsHaveTheirMenuAndToolbarPlaces()
{
    MainWindowFixture app;
    QMenu *insertTag = app.window().menuNamed(QStringLiteral("mInsertTag"));
    QVERIFY(insertTag);
    QStringList inMenu;
    for (QAction *action : insertTag->actions())
        inMenu << action->objectName();
    QVERIFY(inMenu.join(u' ').contains(QStringLiteral("htmArchon htmLink htmImage htmColor")));
    QStringList onBar;
    for (QAction *action : app.window().toolBar(QStringLiteral("ToolBar2"))->actions())
        onBar << action->objectName();
    QVERIFY(onBar.join(u' ').startsWith(QStringLiteral("htmArchon htmLink htmImage htmColor")));
    for (const char *name : {"htmImage", "htmLink"}) {
        QAction *action = app.window().action(QString::fromLatin1(name));
        QVERIFY(!action->icon().isNull());
        QVERIFY(!app.isEnabled(QString::fromLatin1(name))); // no document
    }
    QCOMPARE(app.window().action(QStringLiteral("htmImage"))->text(), QStringLiteral("Wstaw obrazek..."));
    QCOMPARE(app.window().action(QStringLiteral("htmImage"))->toolTip(), QStringLiteral("Wstaw obrazek"));
    QCOMPARE(app.window().action(QStringLiteral("htmLink"))->text(), QStringLiteral("Wstaw odnośnik..."));
    QCOMPARE(app.window().action(QStringLiteral("htmLink"))->toolTip(), QStringLiteral("Wstaw odnośnik"));

    // The menu item opens the dialog too.
    OpenDocument(app, false);
    Document doc{app};
    app.prompts.dialogs.push_back([](QDialog &dialog) {
        Type(dialog, "Edit1", QStringLiteral("x.png"));
        return ClickInsert(dialog);
    });
    IdleHooks::runNow();
    QAction *item = nullptr;
    for (QAction *action : insertTag->actions())
        if (action->objectName() == QLatin1String("htmImage"))
            item = action;
    QVERIFY(item && item->isEnabled());
    item->trigger();
    MainWindowFixture::settle();
    QCOMPARE(doc.content(), QStringLiteral(R"(<IMG SRC="x.png">)"));
}

VYN_TEST_MAIN(TestImageLinkDialogs)
#include "test_imagelinkdialogs.moc"
