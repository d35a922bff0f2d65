#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class LinkLabel;

// The about box: title, version, the maker's link, the legal notice, and the licence terms.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent);

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    LinkLabel* URLLink1;
    QLabel* lblDisclaimer;
    QPushButton* cmdLicense;
    QPushButton* cmdOK;
};

// The licence terms of the program.
class LicenseDialog : public QDialog {
    Q_OBJECT
public:
    explicit LicenseDialog(QWidget* parent);
    static QString licenseText();
};
