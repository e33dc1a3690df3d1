#pragma once

#include "Form.h"

// The window "Numirex - Integralrechnung"; its controls and calculation are not built yet.
class TIntegralrechnung : public forms::Form {
    Q_OBJECT
public:
    TIntegralrechnung();
};
