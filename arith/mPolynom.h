#pragma once

#include "Form.h"

// The window "Numirex - Polynomdivision"; its controls and calculation are not built yet.
class TPolynom : public forms::Form {
    Q_OBJECT
public:
    TPolynom();
};
