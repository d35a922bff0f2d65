#pragma once

#include <QString>

class Base64 {
public:
    // Standard Base64 with "=" padding and no line breaks, of the text's UTF-8 bytes.
    static QString Base64Encode(const QString& text);
};
