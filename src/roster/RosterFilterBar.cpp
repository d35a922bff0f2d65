/*
 * Builds the filter row and passes on what happens in its box. Each edit goes out as textChanged,
 * while Escape is caught by an event filter before the box sees it and either clears the text or
 * emits leaveRequested. The bar itself knows nothing of the grid or the roster.
 */
#include "RosterFilterBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>

RosterFilterBar::RosterFilterBar(QWidget* parent) : QWidget(parent), m_box(new QLineEdit(this)) {
    setObjectName(QStringLiteral("RosterFilterBar"));
    auto* label = new QLabel(tr("Fi&lter:"), this);
    label->setObjectName(QStringLiteral("lblFilter"));
    // The buddy makes the label's mnemonic, Alt+L in the untranslated text, move the focus to the
    // box.
    label->setBuddy(m_box);
    m_box->setObjectName(QStringLiteral("txtFilter"));
    m_box->setAccessibleName(tr("Filter participants"));
    m_box->setPlaceholderText(tr("Name, e-mail address or notes"));
    m_box->setToolTip(tr("Shows only the participants whose name, e-mail address or notes contain this text "
                         "(%1). Escape clears it.")
                          .arg(QKeySequence(QKeySequence::Find).toString(QKeySequence::NativeText)));
    m_box->setClearButtonEnabled(true);
    // Key presses go to the focused box first, so the bar must watch it to take Escape.
    m_box->installEventFilter(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 6, 4);
    row->addWidget(label);
    row->addWidget(m_box, 1);
    connect(m_box, &QLineEdit::textChanged, this, &RosterFilterBar::textChanged);
}

void RosterFilterBar::takeFocus() {
    m_box->setFocus(Qt::ShortcutFocusReason);
    m_box->selectAll();
}

bool RosterFilterBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            // Clearing emits textChanged with an empty text, so a first Escape removes the filter
            // and a second one leaves.
            if (m_box->text().isEmpty())
                Q_EMIT leaveRequested();
            else
                m_box->clear();
            // Returning true keeps Escape from reaching the box or its parents.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
