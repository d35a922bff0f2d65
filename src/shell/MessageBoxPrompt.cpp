/*
 * Turns a PromptMessage into a modal QMessageBox and the button pressed into a PromptAnswer. ask()
 * builds a fresh box for each message, lets isLong() decide where the detail goes, then sets icon,
 * buttons and button texts before it blocks in exec().
 */
#include "MessageBoxPrompt.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>

// The window is borrowed, not owned, and has to outlive this object, because each box takes it as
// parent.
MessageBoxPrompt::MessageBoxPrompt(QWidget* parent) : m_parent(parent) {}

// Either limit is enough: 400 characters still count as short and 401 as long. Line breaks are
// counted, not lines, so eight lines with no break at the end have seven and stay short, while a
// ninth line makes the detail long.
bool MessageBoxPrompt::isLong(const QString& detail) {
    return detail.size() > LongDetailChars || detail.count(QLatin1Char('\n')) >= LongDetailLines;
}

PromptAnswer MessageBoxPrompt::ask(const PromptMessage& message) {
    QMessageBox box(m_parent);
    box.setWindowTitle(message.title);
    // Messages carry names, addresses and answers from outside: shown as written, never as markup or links.
    box.setTextFormat(Qt::PlainText);
    box.setText(message.text);
    if (isLong(message.detail)) {
        // Long lists (a summary of hundreds of names, a server conversation) go behind "Show Details...",
        // so the box fits the screen.
        box.setDetailedText(message.detail);
    } else if (!message.detail.isEmpty()) {
        // This call creates the informative label, so the label can be looked up only afterwards;
        // the box's own text format does not cover it.
        box.setInformativeText(message.detail);
        if (auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            informative->setTextFormat(Qt::PlainText);
    }
    switch (message.icon) {
    case PromptIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case PromptIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case PromptIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case PromptIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case PromptIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    switch (message.buttons) {
    case PromptButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case PromptButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case PromptButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case PromptButtons::RetryCancel:
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        break;
    }
    // The buttons exist only once the standard set is chosen, so the verbs come after it. In a set
    // without Yes or No, button() returns null and the verb is ignored.
    if (!message.verbs.yes.isEmpty())
        if (QAbstractButton* yes = box.button(QMessageBox::Yes))
            yes->setText(message.verbs.yes);
    if (!message.verbs.no.isEmpty())
        if (QAbstractButton* no = box.button(QMessageBox::No))
            no->setText(message.verbs.no);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    case QMessageBox::Retry:
        return PromptAnswer::Retry;
    case QMessageBox::Cancel:
        return PromptAnswer::Cancel;
    // Ok has no case of its own and arrives here; for the other button sets, any result not listed
    // above counts as Cancel.
    default:
        return message.buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
    }
}
