#pragma once

#include "Form.h"

// The window "Numirex - Geometrieberechnung - Viereck"; its controls and calculation are not built yet.
class TVierecksberechnung : public forms::Form {
    Q_OBJECT
public:
    TVierecksberechnung();
};
