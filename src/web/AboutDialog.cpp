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
    : QDialog(parent), picIcon(new QLabel(this)), lblTitle(new QLabel(AppInfo::productTitle(), this)),
      lblVersion(new QLabel(AppInfo::version(), this)), URLLink1(new LinkLabel(this)),
      lblDisclaimer(new QLabel(this)), cmdLicense(new QPushButton(tr("&License"), this)),
      cmdOK(new QPushButton(tr("OK"), this)) {
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(tr("About ") + AppInfo::productTitle());
    picIcon->setPixmap(QIcon(QStringLiteral(":/icons/12.svg")).pixmap(48, 48));
    QFont title(QStringLiteral("Arial"));
    title.setPointSize(16);
    title.setBold(true);
    lblTitle->setFont(title);
    lblVersion->setFont(QFont(QStringLiteral("Arial")));
    URLLink1->setText(WebAddresses::maker());
    URLLink1->setURL(WebAddresses::product());
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setText(
        tr("Copyright © Brindlework. Kringlet is free software, licensed under the GNU General "
           "Public License version 3 or later. It comes with ABSOLUTELY NO WARRANTY; you may "
           "redistribute it under the terms of that licence (see License)."));
    cmdOK->setDefault(true);

    auto* column = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(picIcon);
    auto* names = new QVBoxLayout;
    names->addWidget(lblTitle);
    names->addWidget(lblVersion);
    names->addWidget(URLLink1);
    head->addLayout(names, 1);
    column->addLayout(head);
    column->addWidget(lblDisclaimer);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdLicense);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    column->addLayout(buttons);
    resize(440, 240);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdLicense, &QPushButton::clicked, this, [this] {
        LicenseDialog license(this);
        license.exec();
    });
}

LicenseDialog::LicenseDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LicenseDialog"));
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
