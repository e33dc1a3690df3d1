/*
 * Only hands the name, title and two numbers to Form.
 */
#include "mVektor.h"

TAnalytischeGeometrie::TAnalytischeGeometrie() : Form("AnalytischeGeometrie", "Numirex - Analytische Geometrie - Ebenen", 808, 538)
{
}
