#pragma once
// The About box: the program's icon, name and version, its terms of use, and links to the
// author by mail and to the program's web page, opened by the desktop's own programs.

#include <QDialog>
#include <QUrl>

class QLabel;
class QPushButton;
class VersionInfo;

// Who made the program and where it lives; empty texts when not known.
struct ProgramCredits {
    QString author;
    QString mail;
    QString homePage;
    // As the build was configured (whoever packages Vyn sets them).
    static ProgramCredits fromBuild();
};

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(const VersionInfo &versionInfo, QWidget *owner,
               const ProgramCredits &credits = ProgramCredits::fromBuild());

    QLabel *Image1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QPushButton *Button1;

    // A new mail to the author, with the program's name as its subject.
    void Label5Click();
    // The program's web page in the default browser.
    void Label7Click();

private:
    ProgramCredits m_credits;
};

// The mailto: address of a new message to that mail address with the given subject.
QUrl mailToUrl(const QString &address, const QString &subject);
