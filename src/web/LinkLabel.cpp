/*
 * Shows a text as a link and opens its address on a left click or key press. Mouse presses reach
 * the inner label and come back through the event filter, while keys go to this widget, which
 * holds the focus; both end in open(). Text and address are independent of each other, and the
 * tooltip is refreshed from the address.
 */
#include "LinkLabel.h"

#include "WebAddresses.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>

LinkLabel::LinkLabel(QWidget* parent) : QWidget(parent), m_label(new QLabel(this)) {
    m_label->setObjectName(QStringLiteral("lblURL"));
    QFont font = m_label->font();
    font.setUnderline(true);
    m_label->setFont(font);
    // The theme's link colour, light or dark as the desktop is.
    m_label->setForegroundRole(QPalette::Link);
    // Reached with Tab and opened with Return or Space, and read out as a link by its text.
    setFocusPolicy(Qt::StrongFocus);
    m_label->setCursor(Qt::PointingHandCursor);
    m_label->installEventFilter(this);
    setText(WebAddresses::maker());
    // Set directly, as setShowToolTip() below brings the tooltip up to date.
    m_url = WebAddresses::product();
    setShowToolTip(false);
}

QString LinkLabel::text() const {
    return m_label->text();
}

void LinkLabel::setText(const QString& text) {
    m_label->setText(text);
    setAccessibleName(text);
    const QFontMetrics metrics(m_label->font());
    // No layout manages the label, so it is sized to the text by hand, and the minimum size keeps
    // a surrounding layout from cutting it off.
    m_label->setGeometry(0, 0, metrics.horizontalAdvance(text), metrics.height());
    setMinimumSize(m_label->size());
}

void LinkLabel::setUrl(const QString& url) {
    m_url = url;
    applyToolTip();
}

void LinkLabel::setShowToolTip(bool show) {
    m_showToolTip = show;
    applyToolTip();
}

void LinkLabel::applyToolTip() {
    m_label->setToolTip(m_showToolTip ? m_url : QString());
}

void LinkLabel::readProperties(const QVariantMap& bag) {
    setText(bag.value(QStringLiteral("Text"), WebAddresses::maker()).toString());
    m_url = bag.value(QStringLiteral("URL"), WebAddresses::product()).toString();
    setShowToolTip(bag.value(QStringLiteral("ShowToolTip"), false).toBool());
}

// Leaves out defaults, which must match those in readProperties(), or a value left out would come
// back changed.
QVariantMap LinkLabel::writeProperties() const {
    QVariantMap bag;
    if (text() != WebAddresses::maker())
        bag.insert(QStringLiteral("Text"), text());
    if (m_url != WebAddresses::product())
        bag.insert(QStringLiteral("URL"), m_url);
    if (m_showToolTip)
        bag.insert(QStringLiteral("ShowToolTip"), true);
    return bag;
}

bool LinkLabel::eventFilter(QObject* watched, QEvent* event) {
    // Opens on the press, not the release; the event then goes on to the label as usual.
    if (watched == m_label && event->type() == QEvent::MouseButtonPress &&
        (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton))
        open();
    return QWidget::eventFilter(watched, event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        open();
        // Not passed on, so Return here does not also press a dialog's default button.
        return;
    }
    QWidget::keyPressEvent(event);
}

// With the focus the link is shown highlighted, in the theme's colours.
void LinkLabel::focusInEvent(QFocusEvent* event) {
    // Without this the highlight background would not be painted.
    m_label->setAutoFillBackground(true);
    m_label->setBackgroundRole(QPalette::Highlight);
    m_label->setForegroundRole(QPalette::HighlightedText);
    QWidget::focusInEvent(event);
}

void LinkLabel::focusOutEvent(QFocusEvent* event) {
    m_label->setAutoFillBackground(false);
    m_label->setForegroundRole(QPalette::Link);
    QWidget::focusOutEvent(event);
}

void LinkLabel::open() {
    // A copy, so a handler's change holds for this opening only.
    QString url = m_url;
    bool cancel = false;
    // Handlers must run directly, not queued, as both arguments refer to local variables read
    // right afterwards.
    Q_EMIT aboutToOpen(url, cancel);
    if (cancel)
        return;
    // The result is not examined: an address nothing can open simply opens nothing.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QDesktopServices::openUrl(QUrl::fromUserInput(url));
    QGuiApplication::restoreOverrideCursor();
}
