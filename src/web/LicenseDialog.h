#pragma once

#include <QDialog>

// The licence terms of the program.
class LicenseDialog : public QDialog {
    Q_OBJECT
public:
    explicit LicenseDialog(QWidget* parent);
    static QString licenseText();
};
