/*
 * Builds the Integralrechnung window from a name, a caption and two numbers; it adds no controls.
 */
#include "mIntegral.h"

TIntegralrechnung::TIntegralrechnung() : Form("Integralrechnung", "Numirex - Integralrechnung", 598, 217)
{
}
