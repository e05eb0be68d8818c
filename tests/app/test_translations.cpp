// Qt's standard dialogs and buttons speak Polish once the translations are installed.

#include "TestMain.h"
#include "app/Translations.h"

#include <QMessageBox>
#include <QPushButton>

// Installs Qt's translations, then builds a message box and compares its button captions with the
// Polish words.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void standardButtonsArePolish()
    {
        // Must come before the box, so that its buttons are created with the translated texts.
        QVERIFY(installQtTranslations());
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Vyn"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // The ampersand only marks the shortcut letter, so it is removed before comparing.
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Tak"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Nie"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Anuluj"));
    }
};

VYN_TEST_MAIN(TestTranslations)
#include "test_translations.moc"
