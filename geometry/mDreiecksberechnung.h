#pragma once

#include "Form.h"

// The window "Numirex - Dreiecksberechnung"; its controls and calculation are not built yet.
class TDreiecksberechnung : public forms::Form {
    Q_OBJECT
public:
    TDreiecksberechnung();
};
