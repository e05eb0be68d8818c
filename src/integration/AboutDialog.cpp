#include "integration/AboutDialog.h"

#include "dialogs/Icons.h"
#include "dialogs/DialogWindow.h"
#include "integration/VersionInfo.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>

ProgramCredits ProgramCredits::fromBuild()
{
    return {QStringLiteral(VYN_AUTHOR), QStringLiteral(VYN_AUTHOR_MAIL), QStringLiteral(VYN_HOMEPAGE)};
}

QUrl mailToUrl(const QString &address, const QString &subject)
{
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
    if (address.isEmpty()) {
        label->setTextFormat(Qt::PlainText);
        label->setText(caption);
        return;
    }
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<a href=\"%1\" style=\"color:#0000ff; text-decoration:underline\">%2</a>")
                       .arg(address.toString(QUrl::FullyEncoded).toHtmlEscaped(), caption.toHtmlEscaped()));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setCursor(Qt::PointingHandCursor);
}

QLabel *placedLabel(QWidget *parent, const char *name, const QRect &designed, double scale)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(QRect(qRound(designed.x() * scale), qRound(designed.y() * scale),
                             qRound(designed.width() * scale), qRound(designed.height() * scale)));
    return label;
}
} // namespace

AboutDialog::AboutDialog(const VersionInfo &versionInfo, QWidget *owner, const ProgramCredits &credits)
    : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint), m_credits(credits)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("Informacje o programie"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    // The designed sizes are for a 96 dpi screen.
    const double scale = logicalDpiX() / 96.0;
    setFixedSize(qRound(423 * scale), qRound(174 * scale));
    setFixedSizeDialogFrame(*this);

    Image1 = placedLabel(this, "Image1", {12, 12, 49, 49}, scale);
    Image1->setPixmap(vynIcon(QStringLiteral("vyn")).pixmap(Image1->size()));

    Label1 = placedLabel(this, "Label1", {72, 8, 340, 28}, scale);
    Label1->setText(QStringLiteral("Vyn"));
    Label1->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));

    Label2 = placedLabel(this, "Label2", {72, 38, 340, 16}, scale);
    Label2->setText(QStringLiteral("Wersja: ") + versionInfo.value(QStringLiteral("FileVersion")));

    Label3 = placedLabel(this, "Label3", {72, 58, 345, 57}, scale);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setText(QStringLiteral(
        "Vyn jest programem darmowym: możesz go używać, kopiować i przekazywać innym bez "
        "żadnych opłat. Program jest udostępniany w takim stanie, w jakim jest, bez żadnej "
        "gwarancji; autor nie odpowiada za skutki jego używania."));

    Label4 = placedLabel(this, "Label4", {12, 124, 50, 16}, scale);
    Label4->setText(QStringLiteral("Autor:"));
    Label5 = placedLabel(this, "Label5", {64, 124, 260, 16}, scale);
    const QString &mail = m_credits.mail;
    makeLink(Label5, m_credits.author, mail.isEmpty() ? QUrl() : mailToUrl(mail, QStringLiteral("Vyn")));
    connect(Label5, &QLabel::linkActivated, this, &AboutDialog::Label5Click);

    Label6 = placedLabel(this, "Label6", {12, 146, 50, 16}, scale);
    Label6->setText(QStringLiteral("Strona:"));
    Label7 = placedLabel(this, "Label7", {64, 146, 260, 16}, scale);
    const QString &page = m_credits.homePage;
    makeLink(Label7, page, QUrl::fromUserInput(page));
    connect(Label7, &QLabel::linkActivated, this, &AboutDialog::Label7Click);
    // Without a web page there is nothing to show in its row.
    Label6->setVisible(!page.isEmpty());
    Label7->setVisible(!page.isEmpty());

    Button1 = new QPushButton(QStringLiteral("Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(QRect(qRound(336 * scale), qRound(136 * scale), qRound(75 * scale), qRound(25 * scale)));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
}

void AboutDialog::Label5Click()
{
    if (!m_credits.mail.isEmpty())
        QDesktopServices::openUrl(mailToUrl(m_credits.mail, QStringLiteral("Vyn")));
}

void AboutDialog::Label7Click()
{
    if (!m_credits.homePage.isEmpty())
        QDesktopServices::openUrl(QUrl::fromUserInput(m_credits.homePage));
}
