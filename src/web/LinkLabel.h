#pragma once

#include <QVariantMap>
#include <QWidget>

class QLabel;

// A line of blue, underlined text that opens a web page, or any file with an associated application,
// when clicked with the left button.
class LinkLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QString URL READ URL WRITE setURL)
    Q_PROPERTY(bool ShowToolTip READ ShowToolTip WRITE setShowToolTip)
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    QString Text() const;
    void setText(const QString& sText);
    QString URL() const { return m_url; }
    void setURL(const QString& sURL);
    bool ShowToolTip() const { return m_showToolTip; }
    void setShowToolTip(bool bShowToolTip);

    // The stored form: "Text", "URL" and "ShowToolTip", each left out when it has its default.
    void readProperties(const QVariantMap& bag);
    QVariantMap writeProperties() const;

    QLabel* lblURL;

Q_SIGNALS:
    // Raised before an address is opened: a handler may change the address or cancel.
    void GoToURL(QString& url, bool& cancel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyToolTip();
    void open();

    QString m_url;
    bool m_showToolTip = false;
};
