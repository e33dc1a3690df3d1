/*
 * Builds the Mini-Taschenrechner window from a name, a caption and two numbers; it adds no
 * controls.
 */
#include "mMiniTaschenrechner.h"

TMiniTaschenrechner::TMiniTaschenrechner() : Form("MiniTaschenrechner", "Numirex - Mini-Taschenrechner", 210, 270)
{
}
