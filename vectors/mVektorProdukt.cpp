/*
 * Only hands the name, title and two numbers to Form.
 */
#include "mVektorProdukt.h"

TVektorProdukt::TVektorProdukt() : Form("VektorProdukt", "Numirex - Vektor Produkt", 927, 200)
{
}
