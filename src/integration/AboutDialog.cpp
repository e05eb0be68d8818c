/*
 * Builds the whole window once, in the constructor, from positions designed in pixels and scaled
 * to the screen. makeLink turns the author and web page labels into links only when they have an
 * address, and a click on one comes back as linkActivated. The methods that answer it ignore the
 * address in the signal and build it again from m_credits, through mailToUrl for the mail.
 */
#include "integration/AboutDialog.h"

#include "dialogs/Icons.h"
#include "dialogs/DialogWindow.h"
#include "integration/VersionInfo.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>

QUrl mailToUrl(const QString &address, const QString &subject)
{
    // The subject goes in as a query item, so a subject of "Vyn" ends the address with
    // ?subject=Vyn and QUrl takes care of the encoding.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), subject);
    url.setQuery(query);
    return url;
}

namespace {
// A label that looks and acts as a link when it has an address, else plain text.
void makeLink(QLabel *label, const QString &caption, const QUrl &address)
{
    // The format is set explicitly because a QLabel otherwise guesses it, and a caption with angle
    // brackets could be shown as markup.
    if (address.isEmpty()) {
        label->setTextFormat(Qt::PlainText);
        label->setText(caption);
        return;
    }
    label->setTextFormat(Qt::RichText);
    // The address is percent-encoded first and then escaped for the attribute, so a & in it
    // becomes &amp;. Both texts go into one arg call, which fills the markers in a single pass: an
    // encoded byte such as %1F in the address is not taken for a marker.
    label->setText(QStringLiteral("<a href=\"%1\" style=\"color:#0000ff; text-decoration:underline\">%2</a>")
                       .arg(address.toString(QUrl::FullyEncoded).toHtmlEscaped(), caption.toHtmlEscaped()));
    // Links are not set to open by themselves, so the label emits linkActivated and leaves the
    // opening to the dialog.
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setCursor(Qt::PointingHandCursor);
}

QLabel *placedLabel(QWidget *parent, const char *name, const QRect &designed, double scale)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Position and size are scaled and rounded separately: at 120 dpi the scale is 1.25, and {72,
    // 8, 340, 28} becomes {90, 10, 425, 35}.
    label->setGeometry(QRect(qRound(designed.x() * scale), qRound(designed.y() * scale),
                             qRound(designed.width() * scale), qRound(designed.height() * scale)));
    return label;
}
} // namespace

// The credits are copied into the dialog, because the link methods need them long after the
// constructor has returned.
AboutDialog::AboutDialog(const VersionInfo &versionInfo, QWidget *owner, const ProgramCredits &credits)
    : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint), m_credits(credits)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(QStringLiteral("Informacje o programie"));
    // Child widgets inherit this font. Its size is in points, which already follow the screen's
    // dpi, so it is not multiplied by scale.
    setFont(QFont(QStringLiteral("Arial"), 8));
    // The designed sizes are for a 96 dpi screen.
    const double scale = logicalDpiX() / 96.0;
    setFixedSize(qRound(423 * scale), qRound(174 * scale));
    setFixedSizeDialogFrame(*this);

    m_iconLabel = placedLabel(this, "iconLabel", {12, 12, 49, 49}, scale);
    // placedLabel has already set the geometry, so the label's size is the scaled one here.
    m_iconLabel->setPixmap(vynIcon(QStringLiteral("vyn")).pixmap(m_iconLabel->size()));

    m_nameLabel = placedLabel(this, "nameLabel", {72, 8, 340, 28}, scale);
    m_nameLabel->setText(QStringLiteral("Vyn"));
    m_nameLabel->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));

    m_versionLabel = placedLabel(this, "versionLabel", {72, 38, 340, 16}, scale);
    m_versionLabel->setText(QStringLiteral("Wersja: ") + versionInfo.value(QStringLiteral("FileVersion")));

    m_termsLabel = placedLabel(this, "termsLabel", {72, 58, 345, 57}, scale);
    m_termsLabel->setWordWrap(true);
    m_termsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_termsLabel->setText(QStringLiteral(
        "Vyn jest programem darmowym: możesz go używać, kopiować i przekazywać innym bez "
        "żadnych opłat. Program jest udostępniany w takim stanie, w jakim jest, bez żadnej "
        "gwarancji; autor nie odpowiada za skutki jego używania."));

    m_authorCaption = placedLabel(this, "authorCaption", {12, 124, 50, 16}, scale);
    m_authorCaption->setText(QStringLiteral("Autor:"));
    m_authorLink = placedLabel(this, "authorLink", {64, 124, 260, 16}, scale);
    const QString &mail = m_credits.mail;
    // Without a mail address an empty QUrl is passed, which makes the name plain text. mailToUrl
    // would not do for this: its result has a scheme even for an empty address, so it is never
    // empty.
    makeLink(m_authorLink, m_credits.author, mail.isEmpty() ? QUrl() : mailToUrl(mail, QStringLiteral("Vyn")));
    connect(m_authorLink, &QLabel::linkActivated, this, &AboutDialog::writeToAuthor);

    m_homePageCaption = placedLabel(this, "homePageCaption", {12, 146, 50, 16}, scale);
    m_homePageCaption->setText(QStringLiteral("Strona:"));
    m_homePageLink = placedLabel(this, "homePageLink", {64, 146, 260, 16}, scale);
    const QString &page = m_credits.homePage;
    // fromUserInput adds a missing scheme, so a bare host name works too.
    makeLink(m_homePageLink, page, QUrl::fromUserInput(page));
    connect(m_homePageLink, &QLabel::linkActivated, this, &AboutDialog::openHomePage);
    // Without a web page there is nothing to show in its row.
    m_homePageCaption->setVisible(!page.isEmpty());
    m_homePageLink->setVisible(!page.isEmpty());

    m_closeButton = new QPushButton(QStringLiteral("Zamknij"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setGeometry(QRect(qRound(336 * scale), qRound(136 * scale), qRound(75 * scale), qRound(25 * scale)));
    m_closeButton->setDefault(true);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void AboutDialog::writeToAuthor()
{
    // The method is public and can be called without a click on the link, so it checks the address
    // itself.
    if (!m_credits.mail.isEmpty())
        QDesktopServices::openUrl(mailToUrl(m_credits.mail, QStringLiteral("Vyn")));
}

void AboutDialog::openHomePage()
{
    if (!m_credits.homePage.isEmpty())
        QDesktopServices::openUrl(QUrl::fromUserInput(m_credits.homePage));
}
