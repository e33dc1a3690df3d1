#pragma once

#include "Form.h"

// The window "Numirex - Bruchrechner"; its controls and calculation are not built yet.
class TFrmBruchrechner : public forms::Form {
    Q_OBJECT
public:
    TFrmBruchrechner();
};
