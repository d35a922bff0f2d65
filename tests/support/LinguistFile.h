#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// One entry of a Qt Linguist file.
struct LinguistEntry {
    QString context;
    QString source;
    QString type;
    QStringList translations;
};

// Every entry of the Qt Linguist file at path, in its order; error is set when it cannot be read whole.
inline QList<LinguistEntry> readTs(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return {};
    }
    QList<LinguistEntry> entries;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("source")) {
            entries.append({context, xml.readElementText(), {}, {}});
        } else if (name == QLatin1String("translation") && !entries.isEmpty()) {
            LinguistEntry& entry = entries.last();
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            QString text;
            bool numerus = false;
            // Plural forms come as <numerusform> elements; a plain translation is the element's text.
            while (!xml.atEnd()) {
                const auto token = xml.readNext();
                if (token == QXmlStreamReader::Characters)
                    text += xml.text();
                else if (token == QXmlStreamReader::StartElement) {
                    numerus = true;
                    entry.translations.append(xml.readElementText());
                } else if (token == QXmlStreamReader::EndElement)
                    break;
            }
            if (!numerus)
                entry.translations.append(text);
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return entries;
}
