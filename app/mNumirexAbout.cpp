/*
 * Builds the About window from a name, a caption and two numbers; it adds no controls.
 */
#include "mNumirexAbout.h"

TAboutBox::TAboutBox() : Form("AboutBox", "Über Numirex...", 500, 248)
{
}
