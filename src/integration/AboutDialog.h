#pragma once
// The About box: the program's icon, name and version, its terms of use, and links to the
// author by mail and to the program's web page, opened by the desktop's own programs.

#include "integration/ProgramCredits.h"

#include <QDialog>
#include <QUrl>

class QLabel;
class QPushButton;
class VersionInfo;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(const VersionInfo &versionInfo, QWidget *owner,
               const ProgramCredits &credits = ProgramCredits::fromBuild());

    // A new mail to the author, with the program's name as its subject.
    void writeToAuthor();
    // The program's web page in the default browser.
    void openHomePage();

private:
    QLabel *m_iconLabel;
    QLabel *m_nameLabel;
    QLabel *m_versionLabel;
    QLabel *m_termsLabel;
    QLabel *m_authorCaption;
    QLabel *m_authorLink;
    QLabel *m_homePageCaption;
    QLabel *m_homePageLink;
    QPushButton *m_closeButton;

    ProgramCredits m_credits;
};

// The mailto: address of a new message to that mail address with the given subject.
QUrl mailToUrl(const QString &address, const QString &subject);
