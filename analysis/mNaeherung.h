#pragma once

#include "Form.h"

// The window "Näherungen von MOIVRE-LAPLACE"; its controls and calculation are not built yet.
class TNaeherung : public forms::Form {
    Q_OBJECT
public:
    TNaeherung();
};
