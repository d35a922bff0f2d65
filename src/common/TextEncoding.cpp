/*
 * Chooses between Windows-1252 and UTF-8 in both directions, by what the characters allow when
 * writing and by what the bytes show when reading, and saves the encoded result through FileBytes.
 */
#include "TextEncoding.h"

#include "FileBytes.h"

#include <QStringDecoder>
#include <QTextCodec>

namespace {
QTextCodec* windows1252() {
    static QTextCodec* codec = QTextCodec::codecForName("Windows-1252");
    return codec;
}

const QByteArray Utf8Bom("\xEF\xBB\xBF");
} // namespace

bool TextEncoding::fitsWindows1252(const QString& text) {
    return windows1252() && windows1252()->canEncode(text);
}

QByteArray TextEncoding::encode(const QString& text) {
    if (fitsWindows1252(text))
        return windows1252()->fromUnicode(text);
    return Utf8Bom + text.toUtf8();
}

QString TextEncoding::decode(const QByteArray& bytes) {
    if (bytes.startsWith(Utf8Bom))
        return QString::fromUtf8(bytes.constData() + Utf8Bom.size(), bytes.size() - Utf8Bom.size());
    // Stateless, so a sequence cut off at the end counts as an error: "José" in Windows-1252 ends
    // in the lone byte E9 and falls through to that codec.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return windows1252() ? windows1252()->toUnicode(bytes) : QString::fromLatin1(bytes);
}

bool TextEncoding::save(const QString& path, const QString& text, QString* error) {
    return FileBytes::save(path, encode(text), error);
}
