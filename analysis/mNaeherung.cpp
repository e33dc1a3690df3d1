/*
 * Builds the Näherung window from a name, a caption and two numbers; it adds no controls.
 */
#include "mNaeherung.h"

TNaeherung::TNaeherung() : Form("Naeherung", "Näherungen von MOIVRE-LAPLACE", 415, 578)
{
}
