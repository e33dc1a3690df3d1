/*
 * Only hands the name, title and two numbers to Form.
 */
#include "mGeraden.h"

TGeraden::TGeraden() : Form("Geraden", "Numirex - Analytische Geometrie - Geraden", 552, 196)
{
}
