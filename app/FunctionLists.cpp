/*
 * Builds the two help texts that list the program's functions from fixed line lists. An internal
 * helper joins each list into one string, separated by single carriage returns, so each text fits
 * one message box. The main window's Funktionen item shows both texts, one after the other.
 */
#include "FunctionLists.h"

#include <initializer_list>

namespace {

// A separator is added only once text already holds something, so {"a", "b"} gives "a\rb" and an
// empty list gives an empty string. A leading empty line leaves no trace: {"", "b"} gives "b".
std::string joinLines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines) {
        if (!text.empty())
            text += '\r';
        text += line;
    }
    return text;
}

}  // namespace

// The first line is the heading; each entry after it starts with a dash. The lines appear in the
// box in the order written here.
std::string functionListText()
{
    return joinLines({
        "Details über die Funktionen:",
        "-pq-Formel",
        "-Vektor Produkt",
        "-Brüche addieren",
        "-Brüche subtrahieren",
        "-Brüche multiplizieren",
        "-Brüche dividieren",
        "-ggT",
        "-kgV",
        "-Umfang eines Vierecks",
        "-Fläche eines Vierecks",
        "-Diagonale eines Vierecks",
        "-Addition",
        "-Subtraktion",
        "-Multiplikation",
        "-Division",
        "-Wurzel ziehen",
        "-Quadrieren",
        "-Potenz",
        "-Summe aller Zahlen bis X",
        "-Produkt aller Zahlen bix X",
        "-Parameterform",
        "-Normalenvektor",
        "-Punktnormalenform",
        "-(Punkt)Normalenform",
        "-AchsenAbschnittsForm",
        "-NormalenEinheitsVektor",
        "-HESSEsche Normalenform",
        "-Abstand d",
        "-Spurpunkte",
        "-Spurgeraden",
        "-Länge der Spurgeraden",
        "-Erwartungswert",
        "-Varianz",
        "-Streuung",
        "-Lokale Näherung von MOIVRE-LAPLACE",
        "-Integrale Näherung von MOIVRE-LAPLACE",
        "-Ableiten",
        "-Aufleiten",
        "-Punkt-Richtungsform",
        "-Umfang eines Dreiecks",
        "-Fläche eines Dreiecks",
        "-Winkel Gamma eines Dreiecks",
        "-Höhe eines Dreiecks",
        "-Erkennung der Dreiecksart",
        "-Durchmesser eines Kreises",
        "-Umfang eines Kreises",
        "-Fläche eines Kreises",
        "-Länge eines Kreisbogens",
        "-Fläche eines Kreissektors",
        "-Fläche eines Kreisrings",
    });
}

// The continuation list, shown in a second box right after the first; it uses the same joining, so
// it also ends without a carriage return.
std::string functionListText2()
{
    return joinLines({
        "Details über die Funktionen #2:",
        "-Länge einer Kreissehne",
        "-Diagonale2 eines Vierecks",
        "-Erkennung der Vierecksart",
        "-Konvertieren in jedes beliebige Zahlensystem",
    });
}
