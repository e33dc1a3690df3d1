#pragma once

#include <QFont>
#include <QString>

#include <string>

namespace forms {

// A font as the window descriptions give it: a face and a pixel height.
struct FontStyle {
    enum class Face { MsSansSerif, Arial, Symbol };
    Face face = Face::MsSansSerif;
    int pixelHeight = 11;
    bool bold = false;

    static FontStyle msSansSerif(int pixels) { return {Face::MsSansSerif, pixels, false}; }
    static FontStyle arial(int pixels, bool bold = false) { return {Face::Arial, pixels, bold}; }
    static FontStyle symbol(int pixels) { return {Face::Symbol, pixels, false}; }
};

// The Qt font for a style: "MS Sans Serif" and "Arial" become Liberation Sans
// (the metric twin of Arial), Symbol becomes DejaVu Sans, which has the Greek letters.
QFont qtFont(const FontStyle& style);

// The text a Symbol-typeface label shows: its Latin letters as the Greek
// letters and signs they stand for ("a" -> "α", "F" -> "Φ", "£" -> "≤").
QString symbolText(const QString& latin);

}  // namespace forms
