/*
 * Builds the Bruchrechner window from a name, a caption and two numbers; it adds no controls.
 */
#include "mBruchrechner.h"

TFrmBruchrechner::TFrmBruchrechner() : Form("FrmBruchrechner", "Numirex - Bruchrechner", 542, 136)
{
}
