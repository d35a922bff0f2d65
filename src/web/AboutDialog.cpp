/*
 * Builds the about box from the program's title, version and web address, and opens the licence
 * text on request. All the work is done in the constructor; afterwards the dialog only reacts to
 * its two buttons and to the link, which opens its address by itself.
 */
#include "AboutDialog.h"

#include "LicenseDialog.h"

#include "LinkLabel.h"
#include "WebAddresses.h"
#include "common/AppInfo.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent), m_iconLabel(new QLabel(this)), m_titleLabel(new QLabel(AppInfo::productTitle(), this)),
      m_versionLabel(new QLabel(AppInfo::version(), this)), m_webSiteLink(new LinkLabel(this)),
      m_disclaimerLabel(new QLabel(this)), m_licenseButton(new QPushButton(tr("&License"), this)),
      m_okButton(new QPushButton(tr("OK"), this)) {
    setObjectName(QStringLiteral("AboutDialog"));
    // The names are plain ASCII literals, so one loop can wrap them as QLatin1String. A widget
    // added to the dialog needs its own entry here to be found by name.
    for (auto [widget, name] :
         std::initializer_list<std::pair<QWidget*, const char*>>{{m_iconLabel, "picIcon"},
                                                                 {m_titleLabel, "lblTitle"},
                                                                 {m_versionLabel, "lblVersion"},
                                                                 {m_webSiteLink, "URLLink1"},
                                                                 {m_disclaimerLabel, "lblDisclaimer"},
                                                                 {m_licenseButton, "cmdLicense"},
                                                                 {m_okButton, "cmdOK"}})
        widget->setObjectName(QLatin1String(name));
    setWindowTitle(tr("About ") + AppInfo::productTitle());
    m_iconLabel->setPixmap(QIcon(QStringLiteral(":/icons/12.svg")).pixmap(48, 48));
    QFont title(QStringLiteral("Arial"));
    title.setPointSize(16);
    title.setBold(true);
    m_titleLabel->setFont(title);
    m_versionLabel->setFont(QFont(QStringLiteral("Arial")));
    // LinkLabel keeps the shown text and the opened address apart and starts with defaults of its
    // own, so both are set to show exactly what will be opened.
    m_webSiteLink->setText(WebAddresses::product());
    m_webSiteLink->setUrl(WebAddresses::product());
    m_disclaimerLabel->setWordWrap(true);
    m_disclaimerLabel->setText(
        tr("Copyright © Brindlework. Kringlet is free software, licensed under the GNU General "
           "Public License version 3 or later. It comes with ABSOLUTELY NO WARRANTY; you may "
           "redistribute it under the terms of that licence (see License)."));
    // Return presses OK unless another button or the link has the focus.
    m_okButton->setDefault(true);

    auto* column = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(m_iconLabel);
    auto* names = new QVBoxLayout;
    names->addWidget(m_titleLabel);
    names->addWidget(m_versionLabel);
    names->addWidget(m_webSiteLink);
    // The stretch of 1 gives spare width to the texts, while the icon keeps its place on the left.
    head->addLayout(names, 1);
    column->addLayout(head);
    column->addWidget(m_disclaimerLabel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_licenseButton);
    // Pushes License to the left edge and OK to the right.
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    column->addLayout(buttons);
    resize(440, 240);

    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_licenseButton, &QPushButton::clicked, this, [this] {
        // exec() returns only once the licence window is closed, so the dialog can live on the
        // stack.
        LicenseDialog license(this);
        license.exec();
    });
}
