/*
 * Builds the ggT and kgV window from a name, a caption and two numbers; it adds no controls.
 */
#include "mGGT.h"

TGGT::TGGT() : Form("GGT", "Numirex - ggT & kgV", 247, 212)
{
}
