#pragma once

#include "Form.h"

// The window "Numirex - Geometrieberechnung - Kreis"; its controls and calculation are not built yet.
class TKreisberechnung : public forms::Form {
    Q_OBJECT
public:
    TKreisberechnung();
};
