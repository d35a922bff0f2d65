#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// The short user guides shipped in the program folder's "Demos" folder, one per Help > Demos item.
class DemoPages {
public:
    struct Page {
        QString menuName;
        QString path; // below the program folder
    };
    static const QList<Page>& pages();

    // "file:" followed by the program folder and the page's path, exactly as they are: every character
    // of the folder's path stays part of the path (a space, "#" or "%" included).
    static QUrl address(const QString& programFolder, const QString& pagePath);
};
