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

private:
    QLabel* m_iconLabel;
    QLabel* m_titleLabel;
    QLabel* m_versionLabel;
    LinkLabel* m_webSiteLink;
    QLabel* m_disclaimerLabel;
    QPushButton* m_licenseButton;
    QPushButton* m_okButton;
};
