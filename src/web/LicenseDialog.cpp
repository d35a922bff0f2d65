/*
 * Shows the licence text built into the program in a read-only, scrollable window.
 */
#include "LicenseDialog.h"

#include "common/AppInfo.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

LicenseDialog::LicenseDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LicenseDialog"));
    setWindowTitle(AppInfo::productTitle() + tr(" User License"));
    auto* text = new QPlainTextEdit(licenseText(), this);
    text->setObjectName(QStringLiteral("txtLicense"));
    // The text can still be selected and copied.
    text->setReadOnly(true);
    text->setAccessibleName(tr("License text"));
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

// Reads the text from the program's Qt resources as UTF-8. If the resource cannot be opened the
// result is empty, and the dialog then appears with a blank text rather than an error.
QString LicenseDialog::licenseText() {
    QFile file(QStringLiteral(":/LICENSE"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
