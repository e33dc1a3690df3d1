#pragma once

#include "Form.h"

// The window "Numirex - Mini-Taschenrechner"; its controls and calculation are not built yet.
class TMiniTaschenrechner : public forms::Form {
    Q_OBJECT
public:
    TMiniTaschenrechner();
};
