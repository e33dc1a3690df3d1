#pragma once

#include "Form.h"

// The window "Numirex - ggT & kgV"; its controls and calculation are not built yet.
class TGGT : public forms::Form {
    Q_OBJECT
public:
    TGGT();
};
