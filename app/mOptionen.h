#pragma once

#include "Form.h"

// The window "Numirex - Optionen"; its controls and calculation are not built yet.
class TOptionen : public forms::Form {
    Q_OBJECT
public:
    TOptionen();
};
