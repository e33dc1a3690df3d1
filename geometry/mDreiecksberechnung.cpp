/*
 * Creates the empty Dreiecksberechnung form; its client area is 615 by 351.
 */
#include "mDreiecksberechnung.h"

TDreiecksberechnung::TDreiecksberechnung() : Form("Dreiecksberechnung", "Numirex - Dreiecksberechnung", 623, 378)
{
}
