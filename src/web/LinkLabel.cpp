#include "LinkLabel.h"

#include "WebAddresses.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>

LinkLabel::LinkLabel(QWidget* parent) : QWidget(parent), lblURL(new QLabel(this)) {
    lblURL->setObjectName(QStringLiteral("lblURL"));
    QFont font = lblURL->font();
    font.setUnderline(true);
    lblURL->setFont(font);
    QPalette palette = lblURL->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblURL->setPalette(palette);
    lblURL->setCursor(Qt::PointingHandCursor);
    lblURL->installEventFilter(this);
    setText(WebAddresses::maker());
    m_url = WebAddresses::product();
    setShowToolTip(false);
}

QString LinkLabel::Text() const {
    return lblURL->text();
}

void LinkLabel::setText(const QString& sText) {
    lblURL->setText(sText);
    const QFontMetrics metrics(lblURL->font());
    lblURL->setGeometry(0, 0, metrics.horizontalAdvance(sText), metrics.height());
    setMinimumSize(lblURL->size());
}

void LinkLabel::setURL(const QString& sURL) {
    m_url = sURL;
    ApplyToolTip();
}

void LinkLabel::setShowToolTip(bool bShowToolTip) {
    m_showToolTip = bShowToolTip;
    ApplyToolTip();
}

void LinkLabel::ApplyToolTip() {
    lblURL->setToolTip(m_showToolTip ? m_url : QString());
}

void LinkLabel::readProperties(const QVariantMap& bag) {
    setText(bag.value(QStringLiteral("Text"), WebAddresses::maker()).toString());
    m_url = bag.value(QStringLiteral("URL"), WebAddresses::product()).toString();
    setShowToolTip(bag.value(QStringLiteral("ShowToolTip"), false).toBool());
}

QVariantMap LinkLabel::writeProperties() const {
    QVariantMap bag;
    if (Text() != WebAddresses::maker())
        bag.insert(QStringLiteral("Text"), Text());
    if (m_url != WebAddresses::product())
        bag.insert(QStringLiteral("URL"), m_url);
    if (m_showToolTip)
        bag.insert(QStringLiteral("ShowToolTip"), true);
    return bag;
}

bool LinkLabel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblURL && event->type() == QEvent::MouseButtonPress &&
        (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton))
        open();
    return QWidget::eventFilter(watched, event);
}

void LinkLabel::open() {
    QString url = m_url;
    bool cancel = false;
    Q_EMIT GoToURL(url, cancel);
    if (cancel)
        return;
    // The result is not examined: an address nothing can open simply opens nothing.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QDesktopServices::openUrl(QUrl::fromUserInput(url));
    QGuiApplication::restoreOverrideCursor();
}
