/*
 * Lets the user pick a login method and sign in at a provider, then hands the outcome to the
 * settings entries. One text field serves both providers' client IDs: the shown one lives in the
 * field, the other in its member, and methodSwitched() swaps them. A sign-in spans signIn() to
 * signInFinished(), with m_waiting set in between. The account is kept together with its method
 * and counts only while that method is chosen.
 */
#include "SignInBox.h"

#include "AppSettings.h"
#include "OAuthProfile.h"
#include "OAuthSignIn.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Keeps a reference to the settings, not a copy, so they must outlive this widget.
SignInBox::SignInBox(const AppSettings& settings, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_methodBox(new QComboBox(this)),
      m_clientIdLabel(new QLabel(tr("Client I&D:"), this)), m_clientIdEdit(new QLineEdit(this)),
      m_signInButton(new QPushButton(tr("Sign in..."), this)), m_statusLabel(new QLabel(this)),
      m_signIn(new OAuthSignIn(this)), m_microsoftId(settings.microsoftClientId),
      m_googleId(settings.googleClientId), m_accountMethod(settings.signInMethod),
      m_account(settings.signedInAccount) {
    m_methodBox->setObjectName(QStringLiteral("cboSignIn"));
    m_clientIdEdit->setObjectName(QStringLiteral("txtClientId"));
    m_signInButton->setObjectName(QStringLiteral("cmdSignIn"));
    m_statusLabel->setObjectName(QStringLiteral("lblSignedIn"));
    m_statusLabel->setWordWrap(true);
    m_methodBox->addItem(tr("Password"), int(SignInMethod::Password));
    m_methodBox->addItem(tr("Sign in with Microsoft"), int(SignInMethod::Microsoft));
    m_methodBox->addItem(tr("Sign in with Google"), int(SignInMethod::Google));
    auto* label = new QLabel(tr("Lo&g in with:"), this);
    label->setBuddy(m_methodBox);
    m_clientIdLabel->setBuddy(m_clientIdEdit);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_methodBox, 0, 1);
    grid->addWidget(m_signInButton, 1, 0);
    grid->addWidget(m_statusLabel, 1, 1);
    grid->addWidget(m_clientIdLabel, 2, 0);
    grid->addWidget(m_clientIdEdit, 2, 1);

    m_methodBox->setCurrentIndex(m_methodBox->findData(int(settings.signInMethod)));
    // Called directly before the signal is connected, so the first state is set up once. m_shown
    // is still Password here, which keeps the empty field from being stored over a saved client
    // ID.
    methodSwitched();
    connect(m_methodBox, &QComboBox::currentIndexChanged, this, &SignInBox::methodSwitched);
    connect(m_signInButton, &QPushButton::clicked, this, &SignInBox::signIn);
    connect(m_signIn, &OAuthSignIn::finished, this, &SignInBox::signInFinished);
}

SignInMethod SignInBox::method() const {
    return SignInMethod(m_methodBox->currentData().toInt());
}

void SignInBox::setMethod(SignInMethod method) {
    m_methodBox->setCurrentIndex(m_methodBox->findData(int(method)));
}

// Gives the stored ID itself, to write to. Every method but Google lands on the Microsoft one, so
// the caller must rule out Password first.
QString& SignInBox::clientIdOf(SignInMethod method) {
    return method == SignInMethod::Google ? m_googleId : m_microsoftId;
}

QString SignInBox::clientIdOf(SignInMethod method) const {
    // The field is ahead of the member until the next switch, so it answers for the shown method.
    if (method == m_shown)
        return m_clientIdEdit->text().trimmed();
    return method == SignInMethod::Google ? m_googleId : m_microsoftId;
}

bool SignInBox::hasClientId(SignInMethod method) const {
    return method != SignInMethod::Password &&
           !(clientIdOf(method).isEmpty() && OAuthProfile::builtInClientId(method).isEmpty());
}

void SignInBox::methodSwitched() {
    if (m_shown != SignInMethod::Password)
        clientIdOf(m_shown) = m_clientIdEdit->text().trimmed();
    m_shown = method();
    // An attempt begun for the former method must not be credited to the new one.
    if (m_waiting) {
        m_signIn->cancel();
        m_waiting = false;
    }
    const bool provider = m_shown != SignInMethod::Password;
    for (QWidget* widget : {static_cast<QWidget*>(m_clientIdLabel), static_cast<QWidget*>(m_clientIdEdit),
                            static_cast<QWidget*>(m_signInButton), static_cast<QWidget*>(m_statusLabel)})
        widget->setVisible(provider);
    if (provider) {
        // In this non-const method the overload that gives the stored member is chosen, not the
        // one that reads the field being filled.
        m_clientIdEdit->setText(clientIdOf(m_shown));
        const QString builtIn = OAuthProfile::builtInClientId(m_shown);
        m_clientIdEdit->setPlaceholderText(builtIn.isEmpty() ? tr("the client ID of your organisation's app")
                                                             : builtIn);
    }
    m_signInButton->setText(tr("Sign in..."));
    m_signInButton->setEnabled(true);
    showAccount();
    Q_EMIT methodChanged();
}

void SignInBox::showAccount() {
    if (m_accountMethod == m_shown && !m_account.isEmpty())
        m_statusLabel->setText(tr("Signed in as %1").arg(m_account));
    else
        m_statusLabel->setText(tr("Not signed in"));
}

void SignInBox::fill(SettingsEditor::Entries& entries) const {
    entries.signInMethod = method();
    entries.microsoftClientId =
        m_shown == SignInMethod::Microsoft ? m_clientIdEdit->text().trimmed() : m_microsoftId;
    entries.googleClientId = m_shown == SignInMethod::Google ? m_clientIdEdit->text().trimmed() : m_googleId;
    // Another method's account is left out but not forgotten: after signing in with Google,
    // switching to Microsoft gives an empty text here, and switching back gives the account again.
    entries.signedInAccount = m_accountMethod == method() ? m_account : QString();
}

void SignInBox::signIn() {
    if (m_waiting) {
        m_signIn->cancel();
        m_waiting = false;
        m_signInButton->setText(tr("Sign in..."));
        showAccount();
        return;
    }
    // A copy carries the values as typed now, so signing in needs no save first.
    AppSettings typed = m_settings;
    SettingsEditor::Entries entries;
    fill(entries);
    typed.signInMethod = entries.signInMethod;
    typed.microsoftClientId = entries.microsoftClientId;
    typed.googleClientId = entries.googleClientId;
    // Set before start(), so a result that arrives during that call is not overwritten.
    m_waiting = true;
    m_signInButton->setText(tr("Cancel Sign-in"));
    m_statusLabel->setText(
        tr("Sign in with %1 in your web browser...").arg(OAuthProfile::providerName(m_shown)));
    m_signIn->start(OAuthProfile::forSettings(typed));
}

void SignInBox::signInFinished(bool ok, const QString& account, const QString& error) {
    m_waiting = false;
    m_signInButton->setText(tr("Sign in..."));
    // A failure changes only the button and status text; an earlier account stays in place.
    if (!ok) {
        m_statusLabel->setText(error);
        return;
    }
    m_accountMethod = m_shown;
    // showAccount() reads an empty account as not signed in, so a success without a name needs
    // some text.
    m_account =
        account.isEmpty() ? tr("(an account at %1)").arg(OAuthProfile::providerName(m_shown)) : account;
    showAccount();
}

QList<QWidget*> SignInBox::inputs() const {
    return {m_methodBox, m_signInButton, m_clientIdEdit};
}
