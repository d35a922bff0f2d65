#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class LinkLabel;

// The about box: title, version, the maker's link, the legal notice, and the licence terms.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // The widgets keep their object names ("lblTitle", "URLLink1", "cmdOK", ...) for tests.
    explicit AboutDialog(QWidget* parent);

private:
    QLabel* m_icon;
    QLabel* m_title;
    QLabel* m_version;
    LinkLabel* m_link;
    QLabel* m_disclaimer;
    QPushButton* m_license;
    QPushButton* m_ok;
};

// The licence terms of the program.
class LicenseDialog : public QDialog {
    Q_OBJECT
public:
    explicit LicenseDialog(QWidget* parent);
    static QString licenseText();
};
