/*
 * Builds the Optionen window from a name, a caption and two numbers; it adds no controls.
 */
#include "mOptionen.h"

TOptionen::TOptionen() : Form("Optionen", "Numirex - Optionen", 234, 107)
{
}
