#pragma once

#include <QFont>
#include <QStringList>

class QPaintDevice;

// Which characters of some texts no installed font can draw: they would print as empty boxes. The
// text is drawn as the painter draws it, falling back from the font to whatever font fontconfig finds
// for each character, so only characters that no font at all covers are named.
class GlyphCoverage {
public:
    // Each uncovered character (a whole grapheme cluster) once, in the order first met.
    static QStringList missing(const QStringList& texts, const QFont& font, QPaintDevice* device);
};
