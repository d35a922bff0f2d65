#pragma once

#include <QVariantMap>
#include <QWidget>

class QLabel;

// A line of underlined text in the theme's link colour that opens a web page, or any file with an associated
// application, when clicked with the left button or, with the focus on it, by Return or Space.
class LinkLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString url READ url WRITE setUrl)
    Q_PROPERTY(bool showToolTip READ showsToolTip WRITE setShowToolTip)
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    QString url() const { return m_url; }
    void setUrl(const QString& url);
    // Whether hovering shows the address.
    bool showsToolTip() const { return m_showToolTip; }
    void setShowToolTip(bool show);

    // The stored form: "Text", "URL" and "ShowToolTip", each left out when it has its default.
    void readProperties(const QVariantMap& bag);
    QVariantMap writeProperties() const;

Q_SIGNALS:
    // Raised before an address is opened: a handler may change the address or cancel.
    void aboutToOpen(QString& url, bool& cancel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void applyToolTip();
    void open();

    QLabel* m_label; // object name "lblURL"
    QString m_url;
    bool m_showToolTip = false;
};
