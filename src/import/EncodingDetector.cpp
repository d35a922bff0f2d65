/*
 * Finds the encoding of a file's bytes and turns them into text. detect() goes from certain
 * evidence to guesswork: a byte-order mark, then a strict UTF-8 check, then uchardet through
 * guessed(). decode() is separate, so that the same bytes can be read again under an encoding the
 * user picks. Qt's own decoders handle the Unicode encodings and QTextCodec the others.
 */
#include "EncodingDetector.h"

#include <QStringDecoder>
#include <QTextCodec>

#include <uchardet.h>

#include <algorithm>
#include <memory>

namespace {
const QByteArray Utf8 = QByteArrayLiteral("UTF-8");
const QByteArray Utf16Le = QByteArrayLiteral("UTF-16LE");
const QByteArray Utf16Be = QByteArrayLiteral("UTF-16BE");
const QByteArray Windows1252 = QByteArrayLiteral("windows-1252");
const QByteArray Utf8Bom("\xEF\xBB\xBF");

// Enough of a file for uchardet to tell: it gains nothing from reading a whole large table.
constexpr qsizetype Sample = 256 * 1024;

// Called only for bytes that are not valid UTF-8, so plain ASCII files do not get here from
// detect().
QByteArray guessed(const QByteArray& bytes) {
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, void (*)(uchardet_t)> detector(uchardet_new(),
                                                                                            uchardet_delete);
    if (!detector)
        return Windows1252;
    if (uchardet_handle_data(detector.get(), bytes.constData(), size_t(qMin(bytes.size(), Sample))) != 0)
        return Windows1252;
    // Tells uchardet that the data is complete; the charset is asked for only after this.
    uchardet_data_end(detector.get());
    const QByteArray found(uchardet_get_charset(detector.get()));
    // An empty name means uchardet found nothing, and a name Qt has no codec for could not be
    // decoded later. Both end as Windows-1252.
    const QTextCodec* codec = found.isEmpty() ? nullptr : QTextCodec::codecForName(found);
    if (!codec || found == "ASCII" || found.compare("ISO-8859-1", Qt::CaseInsensitive) == 0)
        return Windows1252;
    const QByteArray name = codec->name(); // as the list of choices spells it
    // A few accented letters give uchardet nothing to go on between single-byte encodings (a short
    // Windows-1252 list may come back as a Mac encoding): then the likeliest, Windows-1252, is taken,
    // and the organiser can choose another. Multi-byte encodings show in any sample.
    static const QByteArrayList multiByte = {"UTF", "JIS", "EUC", "GB", "BIG5", "2022", "HZ"};
    // Matching by part of the name covers families: "GB18030" contains GB, and "Shift_JIS" in
    // capitals contains JIS.
    const QByteArray upper = name.toUpper();
    const bool several = std::any_of(multiByte.begin(), multiByte.end(),
                                     [&](const QByteArray& part) { return upper.contains(part); });
    const qsizetype sampled = qMin(bytes.size(), Sample);
    // Only bytes from 0x80 up tell single-byte encodings apart. With 23 of them in the sample the
    // guess is dropped, with 24 it stands.
    const auto high = std::count_if(bytes.constData(), bytes.constData() + sampled,
                                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    constexpr qsizetype FewestToTell = 24;
    if (!several && high < FewestToTell)
        return Windows1252;
    return name;
}
} // namespace

QByteArray EncodingDetector::detect(const QByteArray& bytes) {
    if (bytes.startsWith(Utf8Bom))
        return Utf8;
    if (bytes.startsWith("\xFF\xFE"))
        return Utf16Le;
    if (bytes.startsWith("\xFE\xFF"))
        return Utf16Be;
    // Stateless makes a sequence cut off at the end of the data an error too, instead of holding
    // it back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes); // decoding happens when the result becomes a string
    if (!utf8.hasError())
        return Utf8;
    return guessed(bytes);
}

QString EncodingDetector::decode(const QByteArray& bytes, const QByteArray& encoding) {
    QByteArrayView data(bytes);
    // A mark is cut off only under its own encoding. Read as Windows-1252, the UTF-8 mark stays in
    // the text as three characters.
    if (encoding == Utf8 && data.startsWith(Utf8Bom))
        data = data.sliced(Utf8Bom.size());
    else if ((encoding == Utf16Le && data.startsWith("\xFF\xFE")) ||
             (encoding == Utf16Be && data.startsWith("\xFE\xFF")))
        data = data.sliced(2);
    if (encoding == Utf8 || encoding == Utf16Le || encoding == Utf16Be) {
        QStringDecoder decoder(encoding == Utf8      ? QStringDecoder::Utf8
                               : encoding == Utf16Le ? QStringDecoder::Utf16LE
                                                     : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        return decoder.decode(data);
    }
    QTextCodec* codec = QTextCodec::codecForName(encoding);
    if (!codec)
        codec = QTextCodec::codecForName(Windows1252);
    // The codec takes its length as an int, hence the cap. Latin-1 is the last resort when not
    // even the Windows-1252 codec is there.
    return codec ? codec->toUnicode(data.data(), int(qMin<qsizetype>(data.size(), INT_MAX)))
                 : QString::fromLatin1(data);
}

QList<QByteArray> EncodingDetector::choices() {
    // detect() may return a name outside this list; ImportTableDialog then adds it to its box.
    return {Utf8,           Utf16Le,        Utf16Be,       Windows1252,    "ISO-8859-15",  "windows-1250",
            "ISO-8859-2",   "windows-1251", "KOI8-R",      "windows-1253", "windows-1254", "windows-1255",
            "windows-1256", "windows-1257", "windows-874", "IBM850",       "macintosh",    "Shift_JIS",
            "EUC-JP",       "ISO-2022-JP",  "GB18030",     "Big5",         "EUC-KR"};
}

bool EncodingDetector::hasReplacement(const QString& text) {
    // Also true when the file itself contains a properly encoded U+FFFD.
    return text.contains(QChar::ReplacementCharacter);
}
