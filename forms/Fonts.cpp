/*
 * Maps a FontStyle onto a concrete Qt font and turns the Latin text of a Symbol-face label into
 * the Greek letters and signs it shows.
 */
#include "Fonts.h"

#include <QHash>

namespace forms {

QFont qtFont(const FontStyle& style)
{
    QFont font(style.face == FontStyle::Face::Symbol ? QStringLiteral("DejaVu Sans") : QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // A pixel size, not a point size, keeps the designed height at any screen resolution.
    font.setPixelSize(style.pixelHeight);
    font.setBold(style.bold);
    return font;
}

QString symbolText(const QString& latin)
{
    // The Symbol typeface puts the Greek alphabet on the Latin keys.
    static const QHash<QChar, QChar> greek = {
        {u'a', u'α'}, {u'b', u'β'}, {u'g', u'γ'}, {u'd', u'δ'}, {u'e', u'ε'}, {u'l', u'λ'},
        {u'm', u'μ'}, {u'p', u'π'}, {u's', u'σ'}, {u'F', u'Φ'}, {u'D', u'Δ'}, {u'S', u'Σ'},
        {u'£', u'≤'}, {u'³', u'≥'},
    };
    QString shown = latin;
    for (QChar& c : shown)
        c = greek.value(c, c);
    return shown;
}

}  // namespace forms
