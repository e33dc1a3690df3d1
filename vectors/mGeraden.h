#pragma once

#include "Form.h"

// The window "Numirex - Analytische Geometrie - Geraden"; its controls and calculation are not built yet.
class TGeraden : public forms::Form {
    Q_OBJECT
public:
    TGeraden();
};
