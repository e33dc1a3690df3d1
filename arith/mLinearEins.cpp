/*
 * Builds the one-variable linear systems window from a name, a caption and two numbers; it adds no
 * controls.
 */
#include "mLinearEins.h"

TLinearEins::TLinearEins() : Form("LinearEins", "Numirex - Lineare Gleichungssysteme - Mit einer Variable", 737, 481)
{
}
