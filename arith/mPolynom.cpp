/*
 * Builds the Polynomdivision window from a name, a caption and two numbers; it adds no controls.
 */
#include "mPolynom.h"

TPolynom::TPolynom() : Form("Polynom", "Numirex - Polynomdivision", 510, 122)
{
}
