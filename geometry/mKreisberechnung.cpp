/*
 * Creates the empty Kreisberechnung form; its client area is 554 by 528.
 */
#include "mKreisberechnung.h"

TKreisberechnung::TKreisberechnung() : Form("Kreisberechnung", "Numirex - Geometrieberechnung - Kreis", 562, 555)
{
}
