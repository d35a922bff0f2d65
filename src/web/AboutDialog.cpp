#include "AboutDialog.h"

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
    : QDialog(parent), m_icon(new QLabel(this)), m_title(new QLabel(AppInfo::productTitle(), this)),
      m_version(new QLabel(AppInfo::version(), this)), m_link(new LinkLabel(this)),
      m_disclaimer(new QLabel(this)), m_license(new QPushButton(tr("&License"), this)),
      m_ok(new QPushButton(tr("OK"), this)) {
    setObjectName(QStringLiteral("AboutDialog"));
    m_icon->setObjectName(QStringLiteral("picIcon"));
    m_title->setObjectName(QStringLiteral("lblTitle"));
    m_version->setObjectName(QStringLiteral("lblVersion"));
    m_link->setObjectName(QStringLiteral("URLLink1"));
    m_disclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    m_license->setObjectName(QStringLiteral("cmdLicense"));
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    setWindowTitle(tr("About ") + AppInfo::productTitle());
    m_icon->setPixmap(QIcon(QStringLiteral(":/icons/12.svg")).pixmap(48, 48));
    QFont title(QStringLiteral("Arial"));
    title.setPointSize(16);
    title.setBold(true);
    m_title->setFont(title);
    m_version->setFont(QFont(QStringLiteral("Arial")));
    m_link->setText(WebAddresses::maker());
    m_link->setUrl(WebAddresses::product());
    m_disclaimer->setWordWrap(true);
    m_disclaimer->setText(
        tr("Copyright © Brindlework. Kringlet is free software, licensed under the GNU General "
           "Public License version 3 or later. It comes with ABSOLUTELY NO WARRANTY; you may "
           "redistribute it under the terms of that licence (see License)."));
    m_ok->setDefault(true);

    auto* column = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(m_icon);
    auto* names = new QVBoxLayout;
    names->addWidget(m_title);
    names->addWidget(m_version);
    names->addWidget(m_link);
    head->addLayout(names, 1);
    column->addLayout(head);
    column->addWidget(m_disclaimer);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_license);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    column->addLayout(buttons);
    resize(440, 240);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_license, &QPushButton::clicked, this, [this] {
        LicenseDialog license(this);
        license.exec();
    });
}

LicenseDialog::LicenseDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LicenseDialog"));
    setWindowTitle(AppInfo::productTitle() + tr(" User License"));
    auto* text = new QPlainTextEdit(licenseText(), this);
    text->setObjectName(QStringLiteral("txtLicense"));
    text->setReadOnly(true);
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(text);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    column->addLayout(buttons);
    resize(640, 520);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

QString LicenseDialog::licenseText() {
    QFile file(QStringLiteral(":/LICENSE"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
