/*
 * Builds the Versionshistory window from a name, a caption and two numbers; it adds no controls.
 */
#include "mVersionshistory.h"

TVersionshistory::TVersionshistory() : Form("Versionshistory", "Versionshistory", 273, 372)
{
}
