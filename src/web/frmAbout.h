#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class URLLink;

// The about box: title, version, the maker's link, the legal notice, and the licence terms.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent);

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    URLLink* URLLink1;
    QLabel* lblDisclaimer;
    QPushButton* cmdLicense;
    QPushButton* cmdOK;
};

// The licence terms of the program.
class frmLicense : public QDialog {
    Q_OBJECT
public:
    explicit frmLicense(QWidget* parent);
    static QString licenseText();
};
