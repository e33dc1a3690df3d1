/*
 * Builds the MehrZahlenRechner window from a name, a caption and two numbers; it adds no controls.
 */
#include "mMehrZahlenRechner.h"

TMehrZahlenRechner::TMehrZahlenRechner() : Form("MehrZahlenRechner", "Numirex - MehrZahlenRechner", 211, 211)
{
}
