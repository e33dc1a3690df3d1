/*
 * Creates the empty Vierecksberechnung form; its client area is 612 by 443.
 */
#include "mRechtecksberechnung.h"

TVierecksberechnung::TVierecksberechnung() : Form("Vierecksberechnung", "Numirex - Geometrieberechnung - Viereck", 620, 470)
{
}
