#pragma once

#include "Form.h"

// The window "Numirex - Vektor Produkt"; its controls and calculation are not built yet.
class TVektorProdukt : public forms::Form {
    Q_OBJECT
public:
    TVektorProdukt();
};
